// The save-text panel over the settings: export to the clipboard, the import box with its two
// import buttons, and the first-format file buttons. The box's text belongs to the front end
// until an import button sends it with the command.
#include <imgui.h>
#include <imgui_stdlib.h>  // after imgui.h, which it does not include

#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {
namespace {

const ImVec2 kPanelPos(30, 100);
const ImVec2 kPanelSize(480, 780);
constexpr float kInner = 440;  // the width inside the panel's margins

// What the player can check against the export's message: the length and the last characters
// (which end in "Check" and the digest), without the line breaks a text editor may have added.
struct BoxSummary {
    std::string length;
    std::string end;
};

BoxSummary Summarise(const std::string& text) {
    std::string flat;
    flat.reserve(text.size());
    for (const char c : text)
        if (c != '\n' && c != '\r') flat += c;
    if (flat.empty()) return {std::string(texts::kImportBoxEmpty), ""};
    // Cut at a character boundary: the tail of a pasted text may end inside a Chinese name.
    size_t from = flat.size() > 37 ? flat.size() - 37 : 0;
    while (from > 0 && (static_cast<unsigned char>(flat[from]) & 0xC0) == 0x80) --from;
    return {std::string(texts::kImportBoxLength) + std::to_string(flat.size()),
            std::string(texts::kImportBoxEnd) + (from > 0 ? "…" : "") + flat.substr(from)};
}

}  // namespace

void DrawSaveTextPanel(ViewContext& view) {
    if (!view.game.setting.screen.visible || !view.game.save.screen.saveTextMenuVisible) return;
    std::string scratch;
    std::string& box = view.saveTextBox ? *view.saveTextBox : scratch;
    std::optional<Command> action;
    BeginPanel(view, "##SaveTextMenu", InputSurface::SaveText, kPanelPos, kPanelSize);
    ImGui::PushFont(view.fonts.body);

    ImGui::SetCursorPos(ImVec2(20, 16));
    RichText(texts::kSaveTextTitle, kInner, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(20, 48));
    RichText(texts::kSaveTextHelp, kInner, palette::panel::kDetail);

    ImGui::SetCursorPos(ImVec2(20, 190));
    if (Button(texts::kExport, ImVec2(kInner, 44))) action = cmd::OutPutSave{};

    ImGui::SetCursorPos(ImVec2(20, 252));
    RichText(texts::kImportBoxLabel, kInner, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(20, 280));
    ImGui::InputTextMultiline("##importBox", &box, ImVec2(kInner, 176));

    ImGui::SetCursorPos(ImVec2(20, 466));
    if (Button(texts::kPaste, ImVec2(96, 36)))
        if (const char* pasted = ImGui::GetClipboardText()) box = pasted;
    ImGui::SetCursorPos(ImVec2(124, 466));
    if (Button(texts::kClearBox, ImVec2(96, 36), !box.empty())) box.clear();
    // Plain text: a pasted text is the player's, not the game's markup.
    const BoxSummary summary = Summarise(box);
    const palette::Ink grey = palette::panel::kDetail;
    ImGui::PushStyleColor(ImGuiCol_Text, ToU32(grey));
    ImGui::SetCursorPos(ImVec2(236, 474));
    ImGui::TextUnformatted(summary.length.c_str());
    ImGui::PopStyleColor();
    ImGui::SetCursorPos(ImVec2(20, 512));
    PlainText(summary.end, kInner, grey);

    const bool filled = !box.empty();
    ImGui::SetCursorPos(ImVec2(20, 546));
    if (Button(texts::kImport, ImVec2(216, 44), filled)) action = cmd::InPortSave{box};
    ImGui::SetCursorPos(ImVec2(244, 546));
    if (Button(texts::kImportOld, ImVec2(216, 44), filled)) action = cmd::InPortSaveOld{box};

    Rule(*ImGui::GetWindowDrawList(),
         ImVec2(ImGui::GetWindowPos().x + 20, ImGui::GetWindowPos().y + 606), kInner,
         IM_COL32(160, 150, 130, 255));
    ImGui::SetCursorPos(ImVec2(20, 614));
    RichText(texts::kOldFilesLabel, kInner, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(20, 640));
    RichText(texts::kOldFilesHelp, kInner, grey);
    ImGui::SetCursorPos(ImVec2(20, 668));
    if (Button(texts::kLoadGameOld, ImVec2(216, 40))) action = cmd::LoadGameOld{};
    ImGui::SetCursorPos(ImVec2(244, 668));
    if (Button(texts::kSaveGameOld, ImVec2(216, 40))) action = cmd::SaveGameOld{};

    ImGui::SetCursorPos(ImVec2(145, 722));
    if (Button(std::string(texts::kClose) + "##saveText", ImVec2(190, 46))) action = cmd::CloseSaveTextMenu{};
    ImGui::PopFont();
    ImGui::End();
    view.Submit(action);
}

}  // namespace tq::app
