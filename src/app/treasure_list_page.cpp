// The treasure tab of the tactics page: the treasures owned in this run, one picture each
// (tap for its text) with the name and level.
#include <string>

#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"
#include "app/treasure_art.h"

namespace tq::app {

// `min` and `max` are relative to the current window, unlike the screen coordinates DrawTreeList
// takes.
void DrawTreasureList(ViewContext& view, ImVec2 min, ImVec2 max) {
    const TreasureListScreen& list = view.game.treasure.list;
    std::optional<Command> action;
    constexpr int kColumns = 5;
    // The 20 is a margin of 10 on either side: a width of 500 gives cells of 96.
    const float cell = (max.x - min.x - 20) / kColumns;
    constexpr float kPicture = 64;
    ImGui::SetCursorPos(min);
    ImGui::BeginChild("##TreasureList", ImVec2(max.x - min.x, max.y - min.y), false);
    // Counts only visible entries, so hidden ones leave no gaps: with six already shown, the next
    // goes to column 1 of row 1.
    int shown = 0;
    for (const TreasureListEntry& e : list.entries) {
        if (!e.visible) continue;
        const float x = 10 + static_cast<float>(shown % kColumns) * cell;
        const float y = 8 + static_cast<float>(shown / kColumns) * 118;
        // Built from the treasure's ID rather than its place, so the widget keeps its identity
        // when entries before it appear or vanish.
        const std::string id = "##owned" + std::to_string(e.ID);
        if (TreasurePictureButton(view, id.c_str(), ImVec2(x + (cell - kPicture) / 2, y), kPicture, e.picture,
                                  e.frame, e.名字))
            action = cmd::TreasureInf{e.ID};
        const float nameWidth = std::min(MeasureRichText(e.名字, cell - 4).x, cell - 4);
        // The name starts at 68 and the level at 90 below the picture's top, within the row step
        // of 118.
        ImGui::SetCursorPos(ImVec2(x + (cell - nameWidth) / 2, y + kPicture + 4));
        RichText(e.名字, cell - 4, palette::page::kText);
        if (!e.Lv.empty()) {
            const float w = MeasureRichText(e.Lv, cell).x;
            ImGui::SetCursorPos(ImVec2(x + (cell - w) / 2, y + kPicture + 26));
            RichText(e.Lv, cell, palette::page::kLevel);
        }
        ++shown;
    }
    if (shown == 0) {
        ImGui::SetCursorPos(ImVec2(20, 30));
        RichText(texts::kNoTreasure, max.x - min.x - 40, palette::page::kFaint);
    }
    // Extends the content below the last text, so the list can scroll slightly past it.
    ImGui::Dummy(ImVec2(1, 8));
    ImGui::EndChild();
    view.Submit(action);
}

}  // namespace tq::app
