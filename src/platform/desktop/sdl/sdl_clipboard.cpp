#include "platform/desktop/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace tq::platform {

bool SdlClipboard::SetText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlClipboard::GetText() {
    // SDL returns an empty text (never null) both for an empty clipboard and for a failure.
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string copy(text);
    SDL_free(text);
    if (copy.empty() && !SDL_HasClipboardText()) return std::nullopt;
    return copy;
}

}  // namespace tq::platform
