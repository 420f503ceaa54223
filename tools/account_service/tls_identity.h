#pragma once
#include <memory>
#include <mutex>
#include <string>

struct ssl_ctx_st;
struct ssl_st;

namespace tq::account {

// The certificate (with the chain after it in its PEM file) and private key the server shows,
// replaceable while it serves: each TLS handshake takes the pair loaded last, so a reload
// touches no state of the TLS context that the server's threads read.
class TlsIdentity {
public:
    TlsIdentity();
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    // Reads the two files; on any fault (unreadable, not PEM, a key that does not match) keeps
    // the pair it had, puts the reason in `why` and returns false.
    bool Load(const std::string& certPem, const std::string& keyPem, std::string& why);
    // Makes every handshake of `ctx` use the current pair.
    void Attach(ssl_ctx_st* ctx);

private:
    struct Pair;
    static int OnHandshake(ssl_st* ssl, void* self);

    std::mutex mutex_;
    std::shared_ptr<const Pair> current_;
};

}  // namespace tq::account
