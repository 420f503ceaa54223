#pragma once
#include "platform/clipboard.h"

namespace tq::platform {

// The system clipboard through SDL2. Needs SDL's video subsystem to be initialised (the window
// does that before the game takes any input).
class SdlClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override;
};

}  // namespace tq::platform
