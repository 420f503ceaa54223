// The runner in the page: its account requests go through the browser's Fetch API (the browser
// checks the certificate; a CA file means nothing here).
#include "platform/web/fetch_https_client.h"
#include "sim_https.h"

namespace tq::sim {

std::unique_ptr<platform::HttpsClient> MakeSimHttpsClient(const std::string&) {
    return std::make_unique<platform::FetchHttpsClient>(platform::FetchHttpsClient::Options{});
}

}  // namespace tq::sim
