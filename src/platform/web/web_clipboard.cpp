#include "platform/web/web_clipboard.h"

#include <emscripten.h>

namespace tq::platform {

// src/web/shell/clipboard.js: navigator.clipboard.writeText, the text field when refused.
EM_JS(void, tq_clipboard_write, (const char* text), {
    Module.tqClipboard.write(UTF8ToString(text));
});

bool WebClipboard::SetText(const std::string& text) {
    text_ = text;
    tq_clipboard_write(text.c_str());
    return true;
}

}  // namespace tq::platform
