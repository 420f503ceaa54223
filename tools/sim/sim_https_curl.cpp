/*
 * Builds the account's HTTPS client on libcurl, checking certificates against the given CA file or
 * else the build's own.
 */
#include "platform/desktop/curl_https_client.h"
#include "sim_https.h"

namespace tq::sim {

std::unique_ptr<platform::HttpsClient> MakeSimHttpsClient(const std::string& caFile) {
    platform::CurlHttpsClient::Options web;
    web.caFile = caFile.empty() ? platform::CurlHttpsClient::BuildCaFile() : caFile;
    return std::make_unique<platform::CurlHttpsClient>(web);
}

}  // namespace tq::sim
