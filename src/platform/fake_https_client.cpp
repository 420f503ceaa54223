/*
 * Keeps requests and scripted answers in two queues, which Poll pairs off from the front until
 * either runs out.
 */
#include "platform/fake_https_client.h"

#include <utility>

namespace tq::platform {

HttpsClient::RequestId FakeHttpsClient::Get(const std::string& url, Done done) {
    urls.push_back(url);
    // Ids only grow, so the first entry of the ordered map is the oldest request.
    const RequestId id = next_++;
    pending_[id] = {url, std::move(done)};
    return id;
}

void FakeHttpsClient::Cancel(RequestId id) {
    // An id already answered or cancelled is ignored and not counted.
    if (pending_.erase(id) > 0) ++cancelled;
}

void FakeHttpsClient::Poll() {
    // Requests are answered in the order they were made, as far as the queue of answers goes.
    std::vector<std::pair<Done, HttpsResponse>> finished;
    while (!pending_.empty() && !answers_.empty()) {
        auto it = pending_.begin();
        finished.emplace_back(std::move(it->second.done), std::move(answers_.front()));
        answers_.pop_front();
        pending_.erase(it);
    }
    // Callbacks run after the pairing loop, so one may call Get or Cancel without upsetting the
    // iteration.
    for (auto& [done, response] : finished) done(std::move(response));
}

void FakeHttpsClient::Answer(long status, std::string body) {
    HttpsResponse r;
    r.status = status;
    r.body = std::move(body);
    answers_.push_back(std::move(r));
}

void FakeHttpsClient::FailConnection(std::string why) {
    HttpsResponse r;
    r.connectionFailed = true;
    r.failure = std::move(why);
    answers_.push_back(std::move(r));
}

}  // namespace tq::platform
