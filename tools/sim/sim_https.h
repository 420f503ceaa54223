#pragma once
#include <memory>
#include <string>

#include "platform/https_client.h"

namespace tq::sim {

// The runner's HTTPS client for the account: libcurl on the desktop (checking the service
// against `caFile`, or the build's TOMEQUEST_WEB_CA when empty), the Fetch API in the browser.
std::unique_ptr<platform::HttpsClient> MakeSimHttpsClient(const std::string& caFile);

}  // namespace tq::sim
