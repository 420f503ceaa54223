#pragma once
#include <optional>
#include <string>

#include "platform/clipboard.h"

namespace tq::platform {

// The browser's clipboard. Writing goes to navigator.clipboard (a secure context and the
// player's recent tap allow it); when the browser has no clipboard API or refuses the write,
// the page opens its text field with the text selected, for the player to copy by hand. The
// clipboard cannot be read at once in a browser, so the text is what the game last put there
// or what the player last pasted into the page (its paste event hands the text in, and Dear
// ImGui's Ctrl+V reads it from here through SDL).
class WebClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override { return text_; }
    // A text the page received from a paste.
    void Pasted(std::string text) { text_ = std::move(text); }

private:
    std::optional<std::string> text_;
};

}  // namespace tq::platform
