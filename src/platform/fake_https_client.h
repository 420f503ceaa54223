#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/https_client.h"

namespace tq::platform {

// An HTTPS client that answers from a script: the requests in flight take the queued answers in
// the order both were made, each handed to its callback at the first Poll that finds an answer
// for it; a request without one waits. It notes every URL asked for.
class FakeHttpsClient : public HttpsClient {
public:
    RequestId Get(const std::string& url, Done done) override;
    void Cancel(RequestId id) override;
    void Poll() override;
    size_t InFlight() const override { return pending_.size(); }
    void Settle(int) override {}

    // Queues the answer to a future request; one whose status is not 2xx is handed over as the
    // connection failure the real client makes of it.
    void Answer(long status, std::string body);
    void FailConnection(std::string why = "connection refused");

    std::vector<std::string> urls;  // every URL asked for, in order
    int cancelled = 0;

private:
    struct Pending {
        std::string url;
        Done done;
    };
    std::deque<HttpsResponse> answers_;
    std::map<RequestId, Pending> pending_;
    RequestId next_ = 1;
};

}  // namespace tq::platform
