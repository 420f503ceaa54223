#pragma once
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace tq::platform {

// The outside world as one game sees it. The desktop build and the tests each supply their own.
struct Platform {
    FileSystem& files;
    Clock& clock;
    Log& log;
    // None where the game has no clipboard: copying the save text then fails with its message.
    Clipboard* clipboard = nullptr;
};

}  // namespace tq::platform
