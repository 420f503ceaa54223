#include "web/text_entry.h"

#include <SDL.h>
#include <emscripten.h>
#include <imgui_internal.h>

#include <cstdlib>
#include <string>

namespace tq::web {
namespace {

platform::WebClipboard* gClipboard = nullptr;
std::string gPastedIntoField;  // a paste while a game field takes input: typed there next frame

EM_JS(int, tq_text_field_wanted, (), { return Module.tqTextField.wanted() ? 1 : 0; });
EM_JS(void, tq_text_field_open, (const char* text), { Module.tqTextField.open(UTF8ToString(text)); });
// 0 while the page's field is open or was never opened; 1 with `*text` set (the caller frees
// it) once confirmed; 2 once cancelled.
EM_JS(int, tq_text_field_take, (char** text), {
    const r = Module.tqTextField.take();
    if (r === null) return 0;
    if (r.cancelled) return 2;
    const size = lengthBytesUTF8(r.text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(r.text, buffer, size);
    HEAPU32[text >> 2] = buffer;
    return 1;
});

std::string FieldText(const ImGuiInputTextState& state) {
    std::string text(static_cast<size_t>(state.CurLenW) * 4 + 1, '\0');
    const int n = ImTextStrToUtf8(text.data(), static_cast<int>(text.size()), state.TextW.Data,
                                  state.TextW.Data + state.CurLenW);
    text.resize(static_cast<size_t>(n));
    return text;
}

}  // namespace

TextEntry::TextEntry(platform::WebClipboard& clipboard) { gClipboard = &clipboard; }

void TextEntry::UseBrowserClipboard() {
    ImGuiIO& io = ImGui::GetIO();
    io.SetClipboardTextFn = [](void*, const char* text) { gClipboard->SetText(text); };
    io.GetClipboardTextFn = [](void*) -> const char* {
        static std::string text;  // Dear ImGui copies it before the next call
        text = gClipboard->GetText().value_or("");
        return text.c_str();
    };
}

void TextEntry::BeforeFrame() {
    ImGuiIO& io = ImGui::GetIO();
    // Dear ImGui drops typed characters while Ctrl is down, so the paste waits for its release.
    // SDL's modifiers are asked, not Dear ImGui's: those lag by the key events still queued for
    // this frame, and a Ctrl press queued with the paste would drop it.
    if (!gPastedIntoField.empty() && (SDL_GetModState() & (KMOD_CTRL | KMOD_GUI)) == 0) {
        io.AddInputCharactersUTF8(gPastedIntoField.c_str());
        gPastedIntoField.clear();
    }
    if (typed_) {
        // The field took the text in the frame just drawn; it lets go as after Enter.
        typed_ = false;
        io.KeysDown[io.KeyMap[ImGuiKey_Backspace]] = false;
        ImGui::ClearActiveID();
        openedFor_ = 0;
    }
    if (openedFor_ == 0) return;
    char* text = nullptr;
    const int taken = tq_text_field_take(&text);
    if (taken == 0) return;
    ImGuiInputTextState* state = ImGui::GetInputTextState(openedFor_);
    if (taken == 1 && state && ImGui::GetActiveID() == openedFor_) {
        state->SelectAll();  // the confirmed text replaces the field's
        if (text[0] == '\0') {
            io.KeysDown[io.KeyMap[ImGuiKey_Backspace]] = true;  // an empty text: the selection goes
        } else {
            io.AddInputCharactersUTF8(text);
        }
        typed_ = true;
    } else {
        ImGui::ClearActiveID();
        openedFor_ = 0;
    }
    std::free(text);
}

void TextEntry::AfterFrame() {
    const ImGuiID active = ImGui::GetActiveID();
    if (openedFor_ != 0 && active != openedFor_ && !typed_) openedFor_ = 0;
    if (openedFor_ != 0 || !ImGui::GetIO().WantTextInput || !tq_text_field_wanted()) return;
    const ImGuiInputTextState* state = ImGui::GetInputTextState(active);
    if (!state) return;
    openedFor_ = active;
    tq_text_field_open(FieldText(*state).c_str());
}

}  // namespace tq::web

// The page's paste event (or a clipboard read the browser allowed): the text becomes the
// clipboard's, for the game and for Ctrl+V.
extern "C" EMSCRIPTEN_KEEPALIVE void tq_page_pasted(const char* text, int typed) {
    if (tq::web::gClipboard) tq::web::gClipboard->Pasted(text);
    if (typed && ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput) tq::web::gPastedIntoField = text;
}
