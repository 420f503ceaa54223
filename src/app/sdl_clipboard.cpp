/*
 * Bridges the clipboard interface to SDL: without the video subsystem SetText returns false and
 * GetText returns nothing, and GetText copies SDL's buffer before releasing it with SDL_free.
 */
#include "app/sdl_clipboard.h"

#include <SDL.h>

namespace tq::app {

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> SdlClipboard::GetText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace tq::app
