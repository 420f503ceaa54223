#pragma once
#include <optional>
#include <string>

#include "platform/clipboard.h"

namespace tq::app {

// The system clipboard through SDL; needs SDL's video subsystem (the window) to be up.
class SdlClipboard : public platform::Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override;
};

}  // namespace tq::app
