#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/https_client.h"

struct emscripten_fetch_t;

namespace tq::platform {

// The browser's HTTPS client: Emscripten's Fetch API (an XMLHttpRequest underneath), with the
// desktop client's rules. Only https:// URLs; the browser checks the certificate. A request has
// `totalTimeoutMs` for its whole answer (the browser gives no separate connect time); an answer
// over maxBodyBytes, a timeout, a refused or unreachable host, a CORS refusal and an answer
// whose status is not 2xx are connection failures. The browser finishes requests
// between frames; the answers wait for the next Poll, so no callback runs anywhere else.
class FetchHttpsClient : public HttpsClient {
public:
    struct Options {
        long totalTimeoutMs = 8000;
        size_t maxBodyBytes = 64 * 1024;
    };
    explicit FetchHttpsClient(Options options);
    // Cancels every request still in flight (the page quits, or the window goes).
    ~FetchHttpsClient() override;
    FetchHttpsClient(const FetchHttpsClient&) = delete;
    FetchHttpsClient& operator=(const FetchHttpsClient&) = delete;

    RequestId Get(const std::string& url, Done done) override;
    void Cancel(RequestId id) override;
    void Poll() override;
    size_t InFlight() const override { return requests_.size(); }
    // The browser cannot wait: answers always come in later frames. Does nothing.
    void Settle(int maxMilliseconds) override;

    // Called from the fetch callbacks; public for them only.
    void Finished(emscripten_fetch_t* fetch, bool connected);
    void Progressed(emscripten_fetch_t* fetch);

private:
    struct Request {
        Done done;
        emscripten_fetch_t* fetch = nullptr;  // null once finished
        HttpsResponse response;
    };
    void FinishWith(RequestId id, Request& request, HttpsResponse response);

    Options options_;
    RequestId next_ = 1;
    std::map<RequestId, Request> requests_;
    std::deque<RequestId> finished_;  // in the order they finished
};

}  // namespace tq::platform
