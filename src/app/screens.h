#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/fast_fill.h"
#include "app/font_loader.h"
#include "app/palette.h"
#include "app/logic/level_up_presses.h"
#include "app/picture_cache.h"
#include "app/placeholder_textures.h"
#include "app/widgets.h"
#include "core/command.h"
#include "game/game.h"

namespace tq::app {

class CapturedTexture;

// What the player is typing, kept by the window between frames (the typed text reaches the game
// only with the command that uses it).
struct TextInputs {
    std::array<char, Net::kNameFieldBytes + 1> loginName{};  // the account panel's name field
    bool loginPanelWasOpen = false;
    float copiedUntil = 0;  // the copy button says so until this time of the frame clock
    // The automation settings' three number boxes (Exp reserve, hero and skill price limits):
    // what is typed, and whether the box was being edited in the last frame (until then it
    // follows the stored value).
    std::array<std::string, 3> autoSet{};
    std::array<bool, 3> autoSetEditing{};
    bool creditsOpen = false;  // the credits panel over the settings
};

// What the screens draw from and with. The game's managers own all screen state; the front end
// keeps only what a window needs beyond it (fonts, pictures, the input clock).
struct ViewContext {
    const Game& game;
    Fonts& fonts;
    PictureCache& pictures;
    PlaceholderTextures& placeholders;
    float pixelScale;  // window pixels per logical unit
    const FrameClock& clock;
    FastFills& fills;
    // The press-and-hold of the lists' level-up buttons.
    LevelUpPresses& presses;
    // Every click becomes a command: the front end records it and hands it to the game.
    std::function<void(const Command&)> submit;
    // The set of open panels changed since the last frame: they are stacked again in drawing
    // order.
    bool restackPanels = false;
    // The import box's text: the front end's own until an import button sends it.
    std::string* saveTextBox = nullptr;
    // Why the scene was just rebuilt (an import, say), for its title screen; empty otherwise.
    const std::string* titleNotice = nullptr;
    TextInputs* inputs = nullptr;
    // The texture of the time-sand reset's captured frame while its transition plays.
    CapturedTexture* captured = nullptr;
    // Window pixels of the logical screen's origin (a capture of the window holds the bars too).
    Vec2 windowOffset{};

    void Submit(const std::optional<Command>& command) const {
        if (command) submit(*command);
    }
    // The game would refuse `command` now: its button is drawn greyed (and still submits it).
    bool WouldRefuse(const Command& command) const { return !game.Query(command).accepted(); }
};

// The part of the main screen below the page tabs where the open page is drawn.
struct PageArea {
    ImVec2 min, max;
};

// Each screen draws itself and binds its buttons to commands in its own file.
void DrawTitleScreen(ViewContext& view);
void DrawMainScreen(ViewContext& view);
void DrawBattleArea(ViewContext& view);
// A text over the battle area in `colour` at `alpha`, on its outline (app/palette.h).
void BattleCaption(ImDrawList& draw, ImVec2 at, std::string_view text, const Color& colour, float size, bool centred,
                   float alpha = 1, float thickness = 1);
void DrawHelpPanels(ViewContext& view);
void DrawSettingsPanel(ViewContext& view);
// The job panel opened from a hero row.
void DrawJobPanel(ViewContext& view);
// The hero-skill panel over the job panel.
void DrawHeroSkillPanel(ViewContext& view);
// The save-text panel over the settings (export, the import box, the first format); drawn by
// DrawSettingsPanel.
void DrawSaveTextPanel(ViewContext& view);
// The credits panel over the settings ("制作与素材"): the art sets and the font, with their
// licences; drawn by DrawSettingsPanel.
void DrawCreditsPanel(ViewContext& view);
// The ad consent menu and the ad menu; the account panel; an ad's video in the window.
void DrawADMenus(ViewContext& view);
void DrawAccountPanel(ViewContext& view);
void DrawADVideo(ViewContext& view);
// The box screen and the summary of an automatic opening, above the main screen.
void DrawTreasurePanels(ViewContext& view);
// The owned treasures in a scrolling grid between min and max.
void DrawTreasureList(ViewContext& view, ImVec2 min, ImVec2 max);
// The six main pages, each in its own file.
void DrawHeroPage(ViewContext& view, const PageArea& area);
void DrawSkillPage(ViewContext& view, const PageArea& area);
void DrawTacticsPage(ViewContext& view, const PageArea& area);
void DrawArtifactPage(ViewContext& view, const PageArea& area);
void DrawSummonPage(ViewContext& view, const PageArea& area);
void DrawYabouPage(ViewContext& view, const PageArea& area);
// The picture of hero `id` (its packed portrait, else its PNG under assets/HeroImg, else the job
// badge) centred at a point.
void DrawHeroPicture(ViewContext& view, ImDrawList& draw, int id, ImVec2 centre, float size);
// The hero page's formation editor, and its picker and saved-team panels over the screen.
void DrawFormationEditor(ViewContext& view, const PageArea& area);
void DrawFormationPanels(ViewContext& view);
// The ad page of the tactics page: the two ad buttons.
void DrawADPage(ViewContext& view, const PageArea& area);
// One tree's list (1 Ambition, 2 Leadership, 3 Road) with its header, between min and max.
void DrawTreeList(ViewContext& view, int tab, ImVec2 min, ImVec2 max);
// The time-sand reset screen, the quiz panel, and the reset's transition over everything.
void DrawReStartPanels(ViewContext& view);
void DrawTimeWarp(ViewContext& view);
// A page whose lists are not there yet: its name and a line that says so.
void DrawEmptyPage(ViewContext& view, const PageArea& area, int page);

// The one screen of a window whose data directory another game holds (or that cannot be
// locked): the reason and a quit button. Returns whether quit was pressed.
bool DrawDirectoryRefusal(Fonts& fonts, FastFills& fills, std::string_view title, const std::string& message);

// Common looks. The fills behind texts are the palette's (app/palette.h), packed as Dear ImGui
// takes them.
constexpr ImU32 Packed(const Color& c) {
    return IM_COL32(palette::Channel(c.r), palette::Channel(c.g), palette::Channel(c.b), palette::Channel(c.a));
}
namespace look {
// Texts are drawn at the atlas's own sizes only, so glyphs stay sharp.
inline constexpr float kTextSize = Fonts::kBodySize;
inline constexpr ImU32 kBackground = Packed(palette::kBackground);
inline constexpr ImU32 kBattleBackground = Packed(palette::kBattleGround);
inline constexpr ImU32 kPageBackground = Packed(palette::kPage);
inline constexpr ImU32 kHpBack = IM_COL32(60, 20, 20, 255);
inline constexpr ImU32 kHpFill = IM_COL32(220, 60, 50, 255);
inline constexpr ImU32 kHeroHpFill = IM_COL32(70, 200, 90, 255);
inline constexpr ImU32 kPanel = Packed(palette::kPanel);
inline constexpr ImU32 kLitTab = Packed(palette::kLitTab);
// The price lists of the skill, tree, artifact, hero-skill and blue magic views: rows on a dark
// strip, so that the white, green and red prices all read.
namespace dark {
inline constexpr ImU32 kListBackground = Packed(palette::kDarkList);
inline constexpr ImU32 kRowBackground = Packed(palette::kDarkRow);
inline constexpr ImU32 kRowHovered = Packed(palette::kDarkRowHovered);
inline constexpr ImU32 kRowRule = IM_COL32(78, 80, 92, 255);
inline constexpr ImU32 kButton = IM_COL32(76, 80, 96, 255);
inline constexpr ImU32 kButtonHovered = IM_COL32(96, 100, 120, 255);
inline constexpr ImU32 kButtonActive = IM_COL32(110, 116, 140, 255);
inline constexpr ImU32 kAutoOn = Packed(palette::kDarkAutoOn);
inline constexpr ImU32 kAutoOff = Packed(palette::kDarkAutoOff);
}  // namespace dark
// The lists on the page's light paper (heroes, summons, the tactics page).
namespace light {
inline constexpr ImU32 kRowBackground = Packed(palette::kLightRow);
inline constexpr ImU32 kRowHovered = Packed(palette::kLightRowHovered);
inline constexpr ImU32 kRowRule = IM_COL32(200, 188, 166, 255);
inline constexpr ImU32 kAutoOn = Packed(palette::kLightAutoOn);
inline constexpr ImU32 kAutoOff = Packed(palette::kLightAutoOff);
}  // namespace light
}  // namespace look

// A game colour as ImGui's packed colour.
ImU32 ToU32(const Color& c);
inline ImU32 ToU32(const palette::Ink& ink) { return ToU32(ink.colour); }

// A panel window at a fixed logical place, drawn above the screens. It takes clicks only while
// it is the game's top surface, and then dims everything below it. Returns Begin()'s result;
// always pair with ImGui::End().
bool BeginPanel(ViewContext& view, const char* id, InputSurface surface, ImVec2 pos, ImVec2 size,
                ImU32 background = look::kPanel);
// A panel that takes the height of its content (at most maxHeight).
bool BeginAutoPanel(ViewContext& view, const char* id, InputSurface surface, ImVec2 pos, float width,
                    float maxHeight);
// Lines and frames as filled rectangles: the software renderer draws those exactly and fast,
// where a thin anti-aliased stroke can lose pieces.
void FrameRect(ImDrawList& draw, ImVec2 min, ImVec2 max, ImU32 colour, float thickness);
void Rule(ImDrawList& draw, ImVec2 start, float width, ImU32 colour);
// A whole-screen window that stays behind every panel; it takes clicks while no panel is open.
bool BeginScreen(ViewContext& view, const char* id, InputSurface surface, ImU32 background);

}  // namespace tq::app
