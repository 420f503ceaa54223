/*
 * Runs HTTPS GET requests over libcurl's multi interface, with network work done only while Poll
 * or Settle is being called. Get configures a transfer and files it in transfers_ under a new id,
 * while curl keeps raw pointers to it so that Collect can gather the body. Poll turns finished
 * transfers into responses and then runs their callbacks. Settle only drives the traffic, so a
 * Poll must follow it before callbacks run. Poll and the destructor both release transfers through
 * Cancel.
 */
#include "platform/desktop/curl_https_client.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

#ifndef TOMEQUEST_WEB_CA
#define TOMEQUEST_WEB_CA ""
#endif

namespace tq::platform {

// Must keep its address while curl holds the handle: the write callback, the private pointer and
// the error buffer all point into it. Hence it lives behind a unique_ptr.
struct CurlHttpsClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    Done done;
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
    long refusedStatus = 0;  // a status other than 2xx, found before its body was taken
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<CurlHttpsClient::Transfer*>(user);
    // The headers are complete by the first piece of the body: an answer that is not 2xx ends
    // here, unread.
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (!IsSuccessStatus(status)) {
        t.refusedStatus = status;
        return 0;  // curl ends the transfer with a write error
    }
    const size_t n = size * count;
    // With a limit of 1000 and 900 bytes held, a piece of 100 is kept and one of 101 ends the
    // transfer. This also bounds answers that never declare their length.
    if (t.body.size() + n > t.limit) {
        t.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t.body.append(data, n);
    return n;
}

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

std::string CurlHttpsClient::BuildCaFile() { return TOMEQUEST_WEB_CA; }

CurlHttpsClient::CurlHttpsClient(Options options) : options_(std::move(options)) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttpsClient::~CurlHttpsClient() {
    while (!transfers_.empty()) Cancel(transfers_.begin()->first);
    curl_multi_cleanup(Multi(multi_));
}

HttpsClient::RequestId CurlHttpsClient::Get(const std::string& url, Done done) {
    auto t = std::make_unique<Transfer>();
    t->id = next_++;
    t->done = std::move(done);
    t->limit = options_.maxBodyBytes;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is not followed, so a 302 ends as a status failure.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_USERAGENT, "tomequest");
    const RequestId id = t->id;
    curl_multi_add_handle(Multi(multi_), e);
    transfers_.emplace(id, std::move(t));
    return id;
}

// An unknown or already finished id does nothing. The handle leaves the multi before it is freed,
// and the Transfer it points into goes last. The callback is dropped without being called.
void CurlHttpsClient::Cancel(RequestId id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(Multi(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    transfers_.erase(it);
}

void CurlHttpsClient::Finish(Transfer& t, int result,
                             std::vector<std::pair<Done, HttpsResponse>>& finished) {
    HttpsResponse r;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // The order matters: Collect's two refusals both reach here as a curl write error. A 404 with
    // a page must be reported as 404, so its stored status is tested before the generic error
    // branch.
    if (t.refusedStatus != 0) {
        r = StatusFailure(t.refusedStatus);
    } else if (result == CURLE_OK && !IsSuccessStatus(status)) {
        r = StatusFailure(status);  // an answer without a body (a 304, a bare 500)
    } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.connectionFailed = true;
        r.failure = "answer larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        r.connectionFailed = true;
        r.failure = curl_easy_strerror(static_cast<CURLcode>(result));
        if (t.error[0] != '\0') r.failure += std::string(": ") + t.error;
    } else {
        r.status = status;
        r.body = std::move(t.body);
    }
    finished.emplace_back(std::move(t.done), std::move(r));
}

void CurlHttpsClient::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    std::vector<std::pair<Done, HttpsResponse>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        // Copied because Cancel destroys the Transfer; curl's message also becomes invalid once
        // its handle is removed, so its result is read first.
        const RequestId id = t->id;
        Finish(*t, msg->data.result, finished);
        Cancel(id);  // removes and frees the handle; its callback is already taken
    }
    // Callbacks run last: they may start or cancel requests.
    for (auto& [done, response] : finished)
        if (done) done(std::move(response));
}

void CurlHttpsClient::Settle(int maxMilliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMilliseconds);
    for (;;) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        if (running == 0 || std::chrono::steady_clock::now() >= deadline) return;
        // Sleeps until there is socket activity or 20 ms pass, so the deadline can be overrun by
        // about one such wait.
        curl_multi_poll(Multi(multi_), nullptr, 0, 20, nullptr);
    }
}

}  // namespace tq::platform
