/*
 * Loads a certificate, its chain and its private key from PEM files and hands them to OpenSSL as
 * each TLS handshake asks for them. Load builds a complete new pair aside and swaps it in under
 * the mutex as its last step. The handshake callback holds that mutex just long enough to copy the
 * shared pointer, so a reload and running handshakes hardly wait for each other. Until a first
 * Load succeeds there is no pair, and handshakes fail.
 */
#include "tls_identity.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdio>

namespace tq::account {

struct TlsIdentity::Pair {
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    EVP_PKEY* key = nullptr;
    // Load may give up with members still null; the three free functions accept null, so a
    // half-filled pair needs no special path.
    ~Pair() {
        X509_free(cert);
        sk_X509_pop_free(chain, X509_free);
        EVP_PKEY_free(key);
    }
};

namespace {

// ERR_get_error takes the oldest error of this thread's queue; the rest is dropped so that it
// cannot be reported as the reason of a later failure.
std::string OpenSslReason() {
    const unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (e == 0) return "no PEM data";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

TlsIdentity::TlsIdentity() = default;
TlsIdentity::~TlsIdentity() = default;

bool TlsIdentity::Load(const std::string& certPem, const std::string& keyPem, std::string& why) {
    auto pair = std::make_shared<Pair>();
    // Leftovers of earlier OpenSSL calls on this thread would otherwise come out first in
    // OpenSslReason.
    ERR_clear_error();
    {
        File f(std::fopen(certPem.c_str(), "r"));
        if (!f) {
            why = "cannot read the certificate " + certPem;
            return false;
        }
        pair->cert = PEM_read_X509(f.get(), nullptr, nullptr, nullptr);
        if (!pair->cert) {
            why = "no certificate in " + certPem + ": " + OpenSslReason();
            return false;
        }
        // Each read goes on where the last one stopped, so the server's own certificate must come
        // first in the file and the others follow in chain order.
        pair->chain = sk_X509_new_null();
        while (X509* more = PEM_read_X509(f.get(), nullptr, nullptr, nullptr)) sk_X509_push(pair->chain, more);
        ERR_clear_error();  // the end of the file
    }
    {
        File f(std::fopen(keyPem.c_str(), "r"));
        if (!f) {
            why = "cannot read the key " + keyPem;
            return false;
        }
        pair->key = PEM_read_PrivateKey(f.get(), nullptr, nullptr, nullptr);
        if (!pair->key) {
            why = "no private key in " + keyPem + ": " + OpenSslReason();
            return false;
        }
    }
    if (X509_check_private_key(pair->cert, pair->key) != 1) {
        ERR_clear_error();
        why = "the key " + keyPem + " does not belong to the certificate " + certPem;
        return false;
    }
    std::lock_guard lock(mutex_);
    current_ = std::move(pair);
    return true;
}

// The context keeps a bare pointer to this object, which must therefore outlive every handshake of
// the context.
void TlsIdentity::Attach(SSL_CTX* ctx) { SSL_CTX_set_cert_cb(ctx, &TlsIdentity::OnHandshake, this); }

int TlsIdentity::OnHandshake(SSL* ssl, void* self) {
    auto& identity = *static_cast<TlsIdentity*>(self);
    // The copy keeps the pair alive through the call below even if Load replaces it meanwhile;
    // OpenSSL then takes its own references.
    std::shared_ptr<const Pair> pair;
    {
        std::lock_guard lock(identity.mutex_);
        pair = identity.current_;
    }
    // Returning 0 from the certificate callback ends the handshake with an error.
    if (!pair) return 0;
    return SSL_use_cert_and_key(ssl, pair->cert, pair->key, pair->chain, /*override=*/1);
}

}  // namespace tq::account
