#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/https_client.h"

namespace tq::platform {

// The desktop's HTTPS client: libcurl's multi interface, moved on by Poll from the game's frame
// loop (no thread of its own). Only https:// URLs, no redirects, the peer's certificate and name
// always verified (against the system's CA store, or the CA file given), bounded connect and
// total times, and answers cut off above maxBodyBytes, which count as connection failures, as do
// answers whose status is not 2xx (ended before their body is taken).
class CurlHttpsClient : public HttpsClient {
public:
    struct Options {
        std::string caFile;  // empty: the system's CA store
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 8000;
        size_t maxBodyBytes = 64 * 1024;
    };
    // The CA file of the build setting TOMEQUEST_WEB_CA (empty when unset).
    static std::string BuildCaFile();

    explicit CurlHttpsClient(Options options);
    // Cancels every request still in flight.
    ~CurlHttpsClient() override;
    CurlHttpsClient(const CurlHttpsClient&) = delete;
    CurlHttpsClient& operator=(const CurlHttpsClient&) = delete;

    RequestId Get(const std::string& url, Done done) override;
    void Cancel(RequestId id) override;
    void Poll() override;
    size_t InFlight() const override { return transfers_.size(); }
    void Settle(int maxMilliseconds) override;

    struct Transfer;  // one request's curl handle and answer so far

private:
    void Finish(Transfer& t, int result, std::vector<std::pair<Done, HttpsResponse>>& finished);

    Options options_;
    void* multi_ = nullptr;  // CURLM*
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId next_ = 1;
};

}  // namespace tq::platform
