#pragma once
#include <optional>
#include <string>

#include "platform/ad_sdk.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/device_identity.h"
#include "platform/file_system.h"
#include "platform/frame_capture.h"
#include "platform/https_client.h"
#include "platform/log.h"

namespace tq::platform {

// The services of the outside world that the account and the ads use. Each may be missing: a
// game without an HTTPS client or a web service host has the account off, one without an ad
// SDK never has a video ready.
struct OnlineServices {
    HttpsClient* https = nullptr;
    // "https://host[:port]" in place of the build setting; an empty text turns the account off.
    std::optional<std::string> webHost;
    AdSdk* ads = nullptr;
    DeviceIdentity* device = nullptr;
};

// The outside world as one game sees it. The desktop build and the tests each supply their own.
struct Platform {
    FileSystem& files;
    Clock& clock;
    Log& log;
    // None where the game has no clipboard: copying the save text then fails with its message.
    Clipboard* clipboard = nullptr;
    OnlineServices online{};
    // The window's capture of its next drawn frame; none headless (a blank picture stands in).
    FrameCapture* capture = nullptr;
};

}  // namespace tq::platform
