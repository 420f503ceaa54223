#pragma once
#include <imgui.h>

#include "platform/web/web_clipboard.h"

namespace tq::web {

// Text the player types or pastes, on a phone: SDL has no on-screen keyboard in a browser, so
// when a Dear ImGui text field takes the input on a touch screen, the page opens a text field
// of its own over the game (shell/text_field.js) holding the field's text; what the player
// confirms there replaces the field's text, as typing it would. It is also the field where a
// save text that the browser refused to copy is shown for copying by hand, and where a paste
// event's text reaches the game's clipboard (Ctrl+V in a field then pastes it).
class TextEntry {
public:
    explicit TextEntry(platform::WebClipboard& clipboard);
    // Once Dear ImGui runs: its copy and paste (Ctrl+C, Ctrl+V, the paste button) go through
    // the browser's clipboard in place of SDL's, which a browser build keeps to itself.
    void UseBrowserClipboard();
    // Before App::Frame: the text the player confirmed goes into the field as typed input.
    void BeforeFrame();
    // After App::Frame: opens the page's field for a text field that has just taken the input.
    void AfterFrame();

private:
    ImGuiID openedFor_ = 0;  // the field the page's field was opened for
    bool typed_ = false;     // its text went in during the last frame
};

}  // namespace tq::web
