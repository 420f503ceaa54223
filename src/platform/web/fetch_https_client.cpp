/*
 * Runs GET requests through Emscripten's fetch and holds their outcomes until Poll. Get enters a
 * request in requests_ and starts its fetch, whose callbacks find their way back through a Tag.
 * When a fetch ends, it is closed and FinishWith stores the response and queues the id. Poll then
 * drops the entry and runs its callback. Each tag holds a raw pointer to the client, so the
 * destructor closes whatever is still open.
 */
#include "platform/web/fetch_https_client.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

namespace tq::platform {
namespace {

struct Tag {
    FetchHttpsClient* client;
    HttpsClient::RequestId id;
};

FetchHttpsClient* ClientOf(emscripten_fetch_t* fetch) { return static_cast<Tag*>(fetch->userData)->client; }

void OnSuccess(emscripten_fetch_t* fetch) { ClientOf(fetch)->Finished(fetch, true); }
// Status 0: no answer at all (refused, unreachable, timed out, refused by CORS).
void OnError(emscripten_fetch_t* fetch) { ClientOf(fetch)->Finished(fetch, fetch->status != 0); }
void OnProgress(emscripten_fetch_t* fetch) { ClientOf(fetch)->Progressed(fetch); }

HttpsClient::RequestId IdOf(emscripten_fetch_t* fetch) { return static_cast<Tag*>(fetch->userData)->id; }

// Frees the tag along with the fetch, so a caller that needs the id must read it first.
void Close(emscripten_fetch_t* fetch) {
    delete static_cast<Tag*>(fetch->userData);
    emscripten_fetch_close(fetch);
}

HttpsResponse Failure(std::string why) {
    HttpsResponse r;
    r.connectionFailed = true;
    r.failure = std::move(why);
    return r;
}

}  // namespace

FetchHttpsClient::FetchHttpsClient(Options options) : options_(options) {}

FetchHttpsClient::~FetchHttpsClient() {
    for (auto& [id, request] : requests_)
        if (request.fetch) Close(request.fetch);
}

HttpsClient::RequestId FetchHttpsClient::Get(const std::string& url, Done done) {
    const RequestId id = next_++;
    Request& request = requests_[id];
    request.done = std::move(done);
    if (url.rfind("https://", 0) != 0) {
        // Even a refused URL goes through the queue, so its callback waits for Poll and never runs
        // inside Get.
        FinishWith(id, request, Failure("only https URLs are fetched"));
        return id;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<uint32_t>(options_.totalTimeoutMs);
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    // The fetch owns this tag until Close deletes it.
    attr.userData = new Tag{this, id};
    request.fetch = emscripten_fetch(&attr, url.c_str());
    return id;
}

// The entry stays in requests_, and so in InFlight, until Poll. The null pointer tells Cancel and
// the destructor that the fetch is already closed.
void FetchHttpsClient::FinishWith(RequestId id, Request& request, HttpsResponse response) {
    request.response = std::move(response);
    request.fetch = nullptr;
    finished_.push_back(id);
}

void FetchHttpsClient::Progressed(emscripten_fetch_t* fetch) {
    // Cut off as soon as the answer grows past the cap, before all of it has come.
    if (fetch->totalBytes <= options_.maxBodyBytes && fetch->dataOffset <= options_.maxBodyBytes) return;
    const RequestId id = IdOf(fetch);
    Close(fetch);
    if (auto it = requests_.find(id); it != requests_.end())
        FinishWith(id, it->second, Failure("the answer is larger than allowed"));
}

// A 404 comes through OnError with `connected` true, so its failure reads "HTTP status 404"
// instead of "no answer", unless its page exceeds the cap.
void FetchHttpsClient::Finished(emscripten_fetch_t* fetch, bool connected) {
    const RequestId id = IdOf(fetch);
    HttpsResponse response;
    if (!connected) {
        response = Failure("no answer (refused, unreachable, timed out or not allowed by CORS)");
    } else if (fetch->numBytes > options_.maxBodyBytes) {
        response = Failure("the answer is larger than allowed");
    } else {
        // A status other than 2xx is a failure whose body is not read, as on the desktop.
        response = AnswerWithStatus(fetch->status, std::string(fetch->data ? fetch->data : "",
                                                               static_cast<size_t>(fetch->numBytes)));
    }
    // The body had to be copied before this, as closing releases the fetch's buffer.
    Close(fetch);
    if (auto it = requests_.find(id); it != requests_.end()) FinishWith(id, it->second, std::move(response));
}

void FetchHttpsClient::Cancel(RequestId id) {
    const auto it = requests_.find(id);
    if (it == requests_.end()) return;
    if (it->second.fetch) Close(it->second.fetch);
    requests_.erase(it);
}

void FetchHttpsClient::Poll() {
    // Callbacks may start or cancel requests: take each finished one out before calling it.
    std::deque<RequestId> ready;
    // A request that a callback starts and Get refuses lands in the emptied finished_ and waits
    // for the next Poll, so this loop stays bounded.
    ready.swap(finished_);
    for (const RequestId id : ready) {
        const auto it = requests_.find(id);
        if (it == requests_.end()) continue;  // cancelled after it finished
        Done done = std::move(it->second.done);
        HttpsResponse response = std::move(it->second.response);
        requests_.erase(it);
        done(std::move(response));
    }
}

void FetchHttpsClient::Settle(int) {}

}  // namespace tq::platform
