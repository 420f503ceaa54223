// The box screen (three offered treasures, the summon card and the rare item, open-next, open
// all, leave) and the summary of an automatic opening.
#include <optional>
#include <string>

#include "app/authored_texts.h"
#include "app/logic/layout.h"
#include "app/atlas_pictures.h"
#include "app/placeholder_art.h"
#include "app/rich_text_view.h"
#include "app/screens.h"
#include "app/treasure_art.h"

namespace tq::app {
namespace {

using BoxAction = std::optional<Command>;

// Widgets are placed relative to the panel, but draw-list shapes need screen coordinates and add
// kBoxPos by hand. The two agree only while the panel stands here unscrolled.
const ImVec2 kBoxPos(20, 150);
const ImVec2 kBoxSize(500, 650);
// Three cards with gaps of 10 and a left margin of 14 end at 14 + 3 * 152 + 2 * 10 = 490, inside
// the box's 500.
constexpr float kCardWidth = 152;
constexpr float kPicture = 104;

// The rarity's letter on a plate of its colour, at a picture's corner.
void RarityBadge(ImVec2 at, int32_t rarity) {
    static constexpr const char* kLetters[] = {"N", "R", "SR", "UR"};
    // The clamp gives the plain frame, -1, the letter N, matching the grey that RarityColor picks
    // for it.
    const char* letter = kLetters[std::clamp(rarity, 0, 3)];
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 extent = ImGui::CalcTextSize(letter);
    const ImVec2 max(at.x + extent.x + 12, at.y + extent.y + 4);
    draw.AddRectFilled(at, max, RarityColor(rarity), 4);
    draw.AddText(ImVec2(at.x + 6, at.y + 2), ToU32(palette::treasure::kRarityLetter), letter);
}

// A caption centred under a picture, wrapped to the card's width.
void CentredCaption(float x, float y, float width, const std::string& text) {
    // Capping the measured width keeps the centring offset from going negative when a text
    // measures wider than the card.
    const float w = std::min(MeasureRichText(text, width).x, width);
    ImGui::SetCursorPos(ImVec2(x + (width - w) / 2, y));
    RichText(text, width, palette::card::kText);
}

// Each slot keeps its own column, so a hidden one leaves a gap instead of shifting the others.
// Taps only fill in `action`; DrawTreasurePanels submits it.
void DrawOffer(ViewContext& view, const TreasureBoxScreen& box, BoxAction& action) {
    for (int k = 0; k < 3; ++k) {
        const TreasureSlot& slot = box.slots[static_cast<size_t>(k)];
        if (!slot.visible) continue;
        const float x = 14 + k * (kCardWidth + 10);
        const ImVec2 card(kBoxPos.x + x, kBoxPos.y + 70);
        view.fills.Add(*ImGui::GetWindowDrawList(), card, ImVec2(card.x + kCardWidth, card.y + 250),
                       Packed(palette::kCard));
        const std::string id = "##offer" + std::to_string(k);
        // Centres the picture on the card: (152 - 104) / 2 leaves 24 on each side.
        const ImVec2 picture(x + (kCardWidth - kPicture) / 2, 82);
        // A tap on the picture sends the treasure's id, while the take button below sends the slot
        // number k; the two are not interchangeable.
        if (TreasurePictureButton(view, id.c_str(), picture, kPicture, slot.picture, slot.frame, slot.caption))
            action = cmd::TreasureInf{slot.treasureId};
        // Drawn after the picture so that it lies on top, sticking out 6 past the upper left
        // corner.
        RarityBadge(ImVec2(kBoxPos.x + picture.x - 6, kBoxPos.y + picture.y - 6), slot.frame);
        CentredCaption(x + 4, 194, kCardWidth - 8, slot.caption);
        ImGui::SetCursorPos(ImVec2(x + 16, 268));
        // ImGui shows only the text before ## but hashes the whole label, so the number keeps the
        // three equally worded buttons apart.
        const std::string take = std::string(texts::kTakePrize) + "##take" + std::to_string(k);
        if (ImGui::Button(take.c_str(), ImVec2(kCardWidth - 32, 40))) action = cmd::OnSelectTreasure{k};
    }
}

// The summon card or the rare item, in a row of its own below the offer.
void DrawSpecial(ViewContext& view, const TreasureSlot& slot, float y, const char* id, int32_t helpKey,
                 Command take, BoxAction& action) {
    // `y` is measured from the panel's top, and a hidden slot takes no space by itself: DrawBox
    // decides where the next row goes.
    if (!slot.visible) return;
    // The 92 of height is the picture's 76 with 8 above and below.
    view.fills.Add(*ImGui::GetWindowDrawList(), ImVec2(kBoxPos.x + 14, kBoxPos.y + y),
                   ImVec2(kBoxPos.x + kBoxSize.x - 14, kBoxPos.y + y + 92), Packed(palette::kSpecialCard));
    if (TreasurePictureButton(view, id, ImVec2(26, y + 8), 76, slot.picture, slot.frame, slot.caption))
        action = cmd::稀有掉落help{helpKey};
    ImGui::SetCursorPos(ImVec2(118, y + 34));
    RichText(slot.caption, 220, palette::card::kText);
    ImGui::SetCursorPos(ImVec2(kBoxSize.x - 150, y + 26));
    const std::string label = std::string(texts::kTakePrize) + "##" + id;
    if (ImGui::Button(label.c_str(), ImVec2(120, 40))) action = take;
}

void DrawBox(ViewContext& view, BoxAction& action) {
    const TreasureBoxScreen& box = view.game.treasure.box;
    // Returning before BeginPanel and PushFont keeps their closing calls at the end paired.
    if (!box.visible) return;
    BeginPanel(view, "##TreasureBox", InputSurface::TreasureBox, kBoxPos, kBoxSize);
    ImGui::PushFont(view.fonts.body);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // The clamp keeps the title lookup in range; the command for opening all the boxes still
    // carries boxType as it is.
    const std::string_view title =
        texts::kBoxTitles[static_cast<size_t>(std::clamp(box.boxType, 0, 2))];
    RichSpan icon;
    icon.spriteName = box.boxType == 2 ? "Box2" : "Box0";
    DrawTextSprite(draw, ImVec2(kBoxPos.x + 18, kBoxPos.y + 16), 24, icon);
    ImGui::SetCursorPos(ImVec2(50, 16));
    RichText(std::string(title) + "  " + box.countText, 300, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(18, 44));
    if (box.gainedText.empty())
        RichText(texts::kBoxHint, 460, palette::panel::kHint);
    else
        RichText(box.gainedText, 460, palette::panel::kGained);

    DrawOffer(view, box, action);
    // 9000 is the summon card's help key, and rare items count up from it; DrawSummary reads its
    // entry keys the same way.
    DrawSpecial(view, box.slots[3], 332, "card", 9000, cmd::GetCard{}, action);
    // The rare item moves up into the card's row when there is no card. With both shown it starts
    // 100 lower, which leaves 8 between the rows.
    DrawSpecial(view, box.slots[4], box.slots[3].visible ? 432 : 332, "rare", 9000 + view.game.treasure.RareNow,
                cmd::GetRare{}, action);

    if (box.openNextVisible) {
        ImGui::SetCursorPos(ImVec2(18, 540));
        // The checkbox toggles this local copy; the new value leaves as a command and the screen
        // state is only read.
        bool on = box.openNextOn;
        if (ImGui::Checkbox(std::string(texts::kOpenNext).c_str(), &on)) action = cmd::OpenNext{on};
    }
    if (box.autoOpenVisible) {
        ImGui::SetCursorPos(ImVec2(kBoxSize.x - 158, 534));
        if (Button(texts::kOpenAll, ImVec2(140, 40))) action = cmd::AutoOpenAllTreasure{box.boxType};
    }
    ImGui::SetCursorPos(ImVec2((kBoxSize.x - 160) / 2, 592));
    if (Button(texts::kLeaveBox, ImVec2(160, 42))) action = cmd::CloseTreasureBox{};
    ImGui::PopFont();
    ImGui::End();
}

void DrawSummary(ViewContext& view, BoxAction& action) {
    const AutoOpenSummary& summary = view.game.treasure.summary;
    if (!summary.visible) return;
    constexpr float kWidth = 480;
    constexpr int kColumns = 5;
    constexpr float kCell = 88;
    // Rounds up to whole rows: 11 entries give (11 + 4) / 5 = 3, and none give 0.
    const int rows = (static_cast<int>(summary.entries.size()) + kColumns - 1) / kColumns;
    constexpr float kRow = kCell + 44;
    // Four rows need 4 * 132 + 8 = 536 and fit; from the fifth the height stays at 560 and the
    // grid scrolls.
    const float gridHeight = std::min(560.0f, rows * kRow + 8);
    // Of the extra 130, 50 lies above the grid for the title and 80 below it for the close button.
    const float height = gridHeight + 130;
    BeginPanel(view, "##AutoOpenList", InputSurface::TreasureSummary, ImVec2(30, (960 - height) / 2),
               ImVec2(kWidth, height));
    ImGui::PushFont(view.fonts.body);
    ImGui::SetCursorPos(ImVec2(18, 16));
    RichText(texts::kAutoOpenTitle, 400, palette::panel::kText);
    ImGui::SetCursorPos(ImVec2(14, 50));
    // Positions up to EndChild are relative to this scrolling child. TreasurePictureButton reads
    // its screen position back from the cursor, so the pictures move with the scroll.
    ImGui::BeginChild("##AutoOpenGrid", ImVec2(kWidth - 28, gridHeight), false);
    for (size_t i = 0; i < summary.entries.size(); ++i) {
        const AutoOpenEntry& e = summary.entries[i];
        // Entry 7 lands in column 2 of row 1: x = 2 * 88 + 6 = 182, y = 132 + 4 = 136.
        const float x = static_cast<float>(i % kColumns) * kCell + 6;
        const float y = static_cast<float>(i / kColumns) * kRow + 4;
        const std::string id = "##gained" + std::to_string(e.key);
        // The card and rare items have names without a manager entry: when nothing is found, 9000
        // gives the card's name and 9002 asks for rare name 2.
        const TreasureItem* item = view.game.treasure.treasureManager->Find(e.key);
        const std::string name = item ? item->Name
                                      : e.key == 9000 ? std::string(texts::kSummonCard) : Treasure::GetRareName(e.key - 9000);
        // Keys from 9000 up open the rare help, lower ones the treasure's text. Both arms are
        // wrapped in Command because a conditional needs one common type.
        if (TreasurePictureButton(view, id.c_str(), ImVec2(x + 8, y), kCell - 24, e.picture, e.frame, name))
            action = e.key >= 9000 ? Command(cmd::稀有掉落help{e.key}) : Command(cmd::TreasureInf{e.key});
        const std::string caption = name + "\n" + e.数量;
        // The picture is 88 - 24 = 64 high, so the caption starts 4 below it.
        ImGui::SetCursorPos(ImVec2(x, y + kCell - 20));
        RichText(caption, kCell - 4, palette::panel::kText);
    }
    ImGui::EndChild();
    ImGui::SetCursorPos(ImVec2((kWidth - 140) / 2, height - 62));
    if (Button(std::string(texts::kClose) + "##AutoOpenList", ImVec2(140, 42))) action = cmd::CloseAutoOpenList{};
    ImGui::PopFont();
    ImGui::End();
}

}  // namespace

// Both panels share one action, so at most one command is submitted here per frame. The summary
// comes second, and its tap would replace one from the box.
void DrawTreasurePanels(ViewContext& view) {
    BoxAction action;
    DrawBox(view, action);
    DrawSummary(view, action);
    view.Submit(action);
}

}  // namespace tq::app
