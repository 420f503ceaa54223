/*
 * Builds responses by status alone: a 2xx answer keeps its body, while another status becomes a
 * connection failure that drops it but keeps the status.
 */
#include <utility>

#include "platform/https_client.h"

namespace tq::platform {

HttpsResponse StatusFailure(long status) {
    HttpsResponse r;
    r.connectionFailed = true;
    r.status = status;
    r.failure = "HTTP status " + std::to_string(status);
    return r;
}

HttpsResponse AnswerWithStatus(long status, std::string body) {
    if (!IsSuccessStatus(status)) return StatusFailure(status);
    HttpsResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

}  // namespace tq::platform
