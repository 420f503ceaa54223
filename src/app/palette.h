#pragma once
// Which text colours the window draws on which backdrop. Every surface a text lies on (a panel,
// a list row, a button face, the battle's outline) is a Backdrop: its colours in every state it
// takes behind the text (hovered, pressed), every text colour drawn on it, and the forms it
// draws the markup's tag colours in. The views draw texts as an Ink (a colour on its backdrop)
// made only from those sets, and the contrast test walks kInkSets, so what is drawn is what is
// checked. The colours themselves are in palette_colours.h.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/palette_colours.h"

namespace tq::app::palette {

// Colours compare as drawn: by their 8-bit channels (the game writes some as fractions).
constexpr int Channel(float v) { return static_cast<int>(v * 255 + 0.5f); }
constexpr bool SameColour(const Color& a, const Color& b) {
    return Channel(a.r) == Channel(b.r) && Channel(a.g) == Channel(b.g) && Channel(a.b) == Channel(b.b);
}

constexpr bool Holds(std::span<const Color> inks, const Color& c) {
    for (const Color& ink : inks)
        if (SameColour(ink, c)) return true;
    return false;
}

enum class Backdrop : uint8_t {
    Outline,
    DarkPlate,
    LightPlate,
    Title,
    Panel,
    Page,
    LightRow,
    Card,
    Slot,
    DarkList,
    DarkRow,
    HeaderStrip,
    AetherBar,
    LevelRow,
    LitPlate,
    GreyPlate,
    Video,
    Button,
    LitTab,
    QuitButton,
    ReStartButton,
    WatchButton,
    LightSwitch,
    DarkSwitch,
    VideoClose,
    Disabled,
    Field,
    DropDownList,
    RarityBadge,
    TreasureLetter,
    UnknownBoss,
    Count,
};
inline constexpr size_t kBackdrops = static_cast<size_t>(Backdrop::Count);

// ---- What each backdrop shows behind its texts, and which texts it carries.
inline constexpr std::array<Color, 8> kBattleInks = {
    battle_text::kTemplate, battle_text::kGreen, battle_text::kRed, battle_text::kYellow,
    UI::点击伤害色,         kCaption,            kClearedCaption,   kBuffCaption};
inline constexpr std::array kDarkPriceInks = {UI::White, UI::Green, UI::Red};
// White, green and red prices take their deep forms on the light plate.
inline constexpr std::array kLightPriceInks = {kDarkText, UI::Black, UI::DeepGreen, UI::DeepRed};

namespace sets {
inline constexpr std::array kOutline = {palette::kOutline};
inline constexpr std::array kDarkPlate = {palette::kDarkPlate};
inline constexpr std::array kLightPlate = {palette::kLightPlate};
inline constexpr std::array kTitle = {kTitleBands[0], kTitleBands[1], kTitleBands[2], kBackground};
inline constexpr std::array kTitleInks = {kTitleName};
inline constexpr std::array kPanel = {palette::kPanel};
inline constexpr std::array kPanelInks = {kDarkText,  kStyleText, kHint,     kDetail,   kHoldings,    kNotice,
                                          kCopied,    kAdCounts,  kBuffLeft, kCooldown, kReStartGain, kGained};
inline constexpr std::array kPage = {palette::kPage};
inline constexpr std::array kPageInks = {kDarkText, kStyleText, kSubtle, kFaint, kLevel, kActiveTicks};
inline constexpr std::array kLightRow = {palette::kLightRow, kLightRowHovered};
inline constexpr std::array kLightRowInks = {kDarkText, kStyleText, kSubtle, kLevel};
inline constexpr std::array kCard = {palette::kCard, kSpecialCard};
inline constexpr std::array kCardInks = {kDarkText};
inline constexpr std::array kSlot = {palette::kSlot};
inline constexpr std::array kSlotInks = {kSlotCaption};
inline constexpr std::array kDarkList = {palette::kDarkList};
inline constexpr std::array kDarkListInks = {kLightText, kDarkSubtle};
inline constexpr std::array kDarkRow = {palette::kDarkRow, kDarkRowHovered};
inline constexpr std::array kDarkRowInks = {kLightText, kDarkLevel};
inline constexpr std::array kHeaderStrip = {palette::kHeaderStrip};
inline constexpr std::array kLightInk = {kLightText};
inline constexpr std::array kAetherBar = {kAetherBack, kAetherFill};
inline constexpr std::array kLevelRow = {palette::kLevelRow};
inline constexpr std::array kLitPlate = {palette::kLitPlate};
inline constexpr std::array kLitPlateInks = {kDarkText, UI::Black};
inline constexpr std::array kGreyPlate = {palette::kGreyPlate};
inline constexpr std::array kGreyPlateInks = {UI::Black};
inline constexpr std::array kVideo = {kVideoBand, kVideoBackground};
inline constexpr std::array kVideoInks = {kLightText, kCountdown};
inline constexpr std::array kStyleInk = {kStyleText};
inline constexpr std::array kButton = {palette::kButton, kButtonHovered, kButtonPressed};
inline constexpr std::array kLitTab = {palette::kLitTab, kButtonHovered, kButtonPressed};
inline constexpr std::array kQuitButton = {kQuit, kQuitHovered, kButtonPressed};
inline constexpr std::array kReStartButton = {palette::kReStartButton, kReStartHovered, kButtonPressed};
inline constexpr std::array kWatchButton = {kWatch, kButtonHovered, kButtonPressed};
// The switches keep their face while hovered; the light ones show the common pressed face.
inline constexpr std::array kLightSwitch = {kLightAutoOn, kLightAutoOff, kButtonPressed};
inline constexpr std::array kDarkSwitch = {kDarkAutoOn, kDarkAutoOff};
inline constexpr std::array kVideoClose = {palette::kVideoClose, kVideoCloseHovered, kVideoClosePressed};
inline constexpr std::array kVideoCloseInks = {kVideoCloseText};
inline constexpr std::array kDisabled = {kDisabledFace};
inline constexpr std::array kDisabledInks = {kDisabledText};
// Fields lie on the panels and on the page; their lists on whatever is below them.
inline constexpr std::array kField = {palette::kField,          Over(kFieldHovered, palette::kPanel),
                                      Over(kFieldHovered, palette::kPage), Over(kFieldActive, palette::kPanel),
                                      Over(kFieldActive, palette::kPage), Over(kSelection, palette::kField)};
inline constexpr std::array kDropDownList = {Over(kPopup, palette::kPage), Over(kHeader, Over(kPopup, palette::kPage)),
                                             Over(kHeaderHovered, Over(kPopup, palette::kPage)),
                                             Over(kHeaderActive, Over(kPopup, palette::kPage))};
inline constexpr std::array kRarityLetters = {kRarityLetter};
// The disc is translucent: over the lightest and the darkest picture below it.
inline constexpr std::array kTreasureLetter = {Over(kLetterDisc, UI::White), Over(kLetterDisc, UI::Black)};
inline constexpr std::array kLetters = {kLetter};
inline constexpr std::array kUnknownBoss = {palette::kUnknownBoss};
inline constexpr std::array kUnknownBossMarks = {Over(kUnknownBossMark, palette::kUnknownBoss)};
}  // namespace sets

// Every (text colour, backdrop) pair the window draws, for the contrast check: each ink and
// each tag form against each of the backdrop's states, at kRequiredContrast. That is the ratio
// of small text for every text: the window scales, so a text of 18 logical pixels (where large
// text would begin) can be drawn at a fraction of that.
inline constexpr double kRequiredContrast = 4.5;
struct InkSet {
    Backdrop backdrop;
    std::string_view where;
    std::span<const Color> states;
    std::span<const Color> inks;
    std::span<const TagForm> tags;  // empty: tags are drawn in the text's own colour
};
inline constexpr std::array<InkSet, kBackdrops> kInkSets = {{
    {Backdrop::Outline, "battle area texts and badge names on their outline", sets::kOutline, kBattleInks, kTagsOnBlack},
    {Backdrop::DarkPlate, "prices on the dark plate", sets::kDarkPlate, kDarkPriceInks, kTagsOnBlack},
    {Backdrop::LightPlate, "prices on the light plate", sets::kLightPlate, kLightPriceInks, kTagsOnLight},
    {Backdrop::Title, "the title's name and notice on its night sky", sets::kTitle, sets::kTitleInks, kTagsOnDark},
    {Backdrop::Panel, "texts of the light panels", sets::kPanel, sets::kPanelInks, kTagsOnLight},
    {Backdrop::Page, "texts on the page's paper", sets::kPage, sets::kPageInks, kTagsOnLight},
    {Backdrop::LightRow, "the light lists' rows, hovered or not", sets::kLightRow, sets::kLightRowInks, kTagsOnLight},
    {Backdrop::Card, "the treasure box's cards", sets::kCard, sets::kCardInks, kTagsOnLight},
    {Backdrop::Slot, "an empty formation slot", sets::kSlot, sets::kSlotInks, {}},
    {Backdrop::DarkList, "the dark lists' strip", sets::kDarkList, sets::kDarkListInks, kTagsOnDark},
    {Backdrop::DarkRow, "the dark lists' rows, hovered or not", sets::kDarkRow, sets::kDarkRowInks, kTagsOnDark},
    {Backdrop::HeaderStrip, "a tree's currency on its strip", sets::kHeaderStrip, sets::kLightInk, kTagsOnDark},
    {Backdrop::AetherBar, "the Aether over its bar, empty or filled", sets::kAetherBar, sets::kLightInk, {}},
    {Backdrop::LevelRow, "the help's level rows", sets::kLevelRow, kLevelInks, kTagsOnDark},
    {Backdrop::LitPlate, "an active skill's lit plate", sets::kLitPlate, sets::kLitPlateInks, {}},
    {Backdrop::GreyPlate, "an active skill's greyed plate", sets::kGreyPlate, sets::kGreyPlateInks, {}},
    {Backdrop::Video, "the ad's video", sets::kVideo, sets::kVideoInks, {}},
    {Backdrop::Button, "buttons", sets::kButton, sets::kStyleInk, {}},
    {Backdrop::LitTab, "the tab shown", sets::kLitTab, sets::kStyleInk, {}},
    {Backdrop::QuitButton, "the quit button", sets::kQuitButton, sets::kStyleInk, {}},
    {Backdrop::ReStartButton, "the time-sand reset's button", sets::kReStartButton, sets::kStyleInk, {}},
    {Backdrop::WatchButton, "the ad's watch button", sets::kWatchButton, sets::kStyleInk, {}},
    {Backdrop::LightSwitch, "the light lists' auto switches", sets::kLightSwitch, sets::kStyleInk, {}},
    {Backdrop::DarkSwitch, "the dark lists' auto switches", sets::kDarkSwitch, sets::kLightInk, {}},
    {Backdrop::VideoClose, "the video's close button", sets::kVideoClose, sets::kVideoCloseInks, {}},
    {Backdrop::Disabled, "a greyed-out button or drop-down", sets::kDisabled, sets::kDisabledInks, {}},
    {Backdrop::Field, "fields and drop-downs in every state", sets::kField, sets::kStyleInk, {}},
    {Backdrop::DropDownList, "a drop-down's entries", sets::kDropDownList, sets::kStyleInk, {}},
    {Backdrop::RarityBadge, "a treasure's rarity letter", kRarities, sets::kRarityLetters, {}},
    {Backdrop::TreasureLetter, "a placeholder treasure's letter on its disc", sets::kTreasureLetter, sets::kLetters, {}},
    {Backdrop::UnknownBoss, "the missing boss picture's mark", sets::kUnknownBoss, sets::kUnknownBossMarks, {}},
}};

constexpr const InkSet& SetOf(Backdrop b) { return kInkSets[static_cast<size_t>(b)]; }
constexpr bool InBackdropOrder() {
    for (size_t i = 0; i < kInkSets.size(); ++i)
        if (static_cast<size_t>(kInkSets[i].backdrop) != i) return false;
    return true;
}
static_assert(InBackdropOrder(), "kInkSets is indexed by Backdrop");

// ---- A text colour on its backdrop, as the views draw it.
struct Ink {
    Color colour;
    Backdrop on;
};
// A named ink: a colour its backdrop's set does not hold does not compile.
consteval Ink On(Backdrop b, Color colour) {
    if (!Holds(SetOf(b).inks, colour)) throw "a text colour its backdrop's set does not hold";
    return {colour, b};
}
constexpr Ink Faded(Ink ink, float alpha) {
    ink.colour.a *= alpha;
    return ink;
}

// The form a "<color=...>" tag's colour takes on a backdrop; none where the backdrop draws
// tags in the text's own colour, or for a colour the markup does not name.
constexpr std::optional<Color> TagInk(Backdrop b, const Color& tag) {
    for (const TagForm& form : SetOf(b).tags)
        if (SameColour(form.tag, tag)) return form.ink;
    return std::nullopt;
}

// ---- Colours the game gives, drawn in their backdrop's inks.

// A battle text's colour and its outline, both at the text's opacity, so that a fading number
// fades with its outline and the pair keeps its contrast at every alpha.
struct Outlined {
    Color text;
    Color outline;
};
constexpr Outlined OnOutline(const Color& wanted, float alpha) {
    const Color ink = Holds(kBattleInks, wanted) ? wanted : battle_text::kTemplate;
    const float a = wanted.a * alpha;
    return {WithAlpha(ink, a), WithAlpha(kOutline, a)};
}

// Prices sit on a plate inside their button, whatever the button's hover colour.
enum class Plate {
    Dark,   // the dark lists: skills, trees, artifacts, hero skills
    Light,  // the light theme's buttons: heroes, summons, blue magic
};
constexpr Color PlateColour(Plate plate) { return plate == Plate::Dark ? kDarkPlate : kLightPlate; }
constexpr Backdrop PlateBackdrop(Plate plate) { return plate == Plate::Dark ? Backdrop::DarkPlate : Backdrop::LightPlate; }
// The colour a price of colour `wanted` is drawn in on the plate; a colour the plate's inks do
// not hold is drawn in the plate's first ink.
constexpr Color PriceInk(Plate plate, const Color& wanted) {
    if (plate == Plate::Dark) return Holds(kDarkPriceInks, wanted) ? wanted : kDarkPriceInks[0];
    if (SameColour(wanted, UI::White)) return kDarkText;
    if (SameColour(wanted, UI::Green)) return UI::DeepGreen;
    if (SameColour(wanted, UI::Red)) return UI::DeepRed;
    return Holds(kLightPriceInks, wanted) ? wanted : kLightPriceInks[0];
}

// A help list row in the level colour the help gives it (reached or not).
constexpr Ink LevelRowInk(const Color& wanted) {
    return {Holds(kLevelInks, wanted) ? wanted : kLevelInks[0], Backdrop::LevelRow};
}

// An active skill's plate: greyed where the game gives it the grey, lit otherwise; its caption
// in the plate's ink for the colour the game gives (or the plate's first ink, for its name).
constexpr Backdrop ActivePlate(const Color& fill) {
    return SameColour(fill, kGreyPlate) ? Backdrop::GreyPlate : Backdrop::LitPlate;
}
constexpr Color ActivePlateFill(Backdrop plate) { return plate == Backdrop::GreyPlate ? kGreyPlate : kLitPlate; }
constexpr Ink ActivePlateInk(Backdrop plate, const std::optional<Color>& wanted) {
    const std::span<const Color> inks = SetOf(plate).inks;
    return {wanted && Holds(inks, *wanted) ? *wanted : inks[0], plate};
}

// ---- The named inks of the views.
namespace title {
inline constexpr Ink kName = On(Backdrop::Title, kTitleName);
}
namespace panel {
inline constexpr Ink kText = On(Backdrop::Panel, kDarkText);
inline constexpr Ink kHint = On(Backdrop::Panel, palette::kHint);
inline constexpr Ink kDetail = On(Backdrop::Panel, palette::kDetail);
inline constexpr Ink kHoldings = On(Backdrop::Panel, palette::kHoldings);
inline constexpr Ink kNotice = On(Backdrop::Panel, palette::kNotice);
inline constexpr Ink kCopied = On(Backdrop::Panel, palette::kCopied);
inline constexpr Ink kAdCounts = On(Backdrop::Panel, palette::kAdCounts);
inline constexpr Ink kBuffLeft = On(Backdrop::Panel, palette::kBuffLeft);
inline constexpr Ink kCooldown = On(Backdrop::Panel, palette::kCooldown);
inline constexpr Ink kReStartGain = On(Backdrop::Panel, palette::kReStartGain);
inline constexpr Ink kGained = On(Backdrop::Panel, palette::kGained);
}  // namespace panel
namespace page {
inline constexpr Ink kText = On(Backdrop::Page, kDarkText);
inline constexpr Ink kSubtle = On(Backdrop::Page, palette::kSubtle);
inline constexpr Ink kFaint = On(Backdrop::Page, palette::kFaint);
inline constexpr Ink kLevel = On(Backdrop::Page, palette::kLevel);
inline constexpr Ink kActiveTicks = On(Backdrop::Page, palette::kActiveTicks);
}  // namespace page
namespace light_row {
inline constexpr Ink kText = On(Backdrop::LightRow, kDarkText);
inline constexpr Ink kSubtle = On(Backdrop::LightRow, palette::kSubtle);
inline constexpr Ink kLevel = On(Backdrop::LightRow, palette::kLevel);
}  // namespace light_row
namespace card {
inline constexpr Ink kText = On(Backdrop::Card, kDarkText);
}
namespace slot {
inline constexpr Ink kCaption = On(Backdrop::Slot, kSlotCaption);
}
namespace dark_list {
inline constexpr Ink kText = On(Backdrop::DarkList, kLightText);
inline constexpr Ink kSubtle = On(Backdrop::DarkList, kDarkSubtle);
}  // namespace dark_list
namespace dark_row {
inline constexpr Ink kText = On(Backdrop::DarkRow, kLightText);
inline constexpr Ink kLevel = On(Backdrop::DarkRow, kDarkLevel);
}  // namespace dark_row
namespace header_strip {
inline constexpr Ink kText = On(Backdrop::HeaderStrip, kLightText);
}
namespace aether {
inline constexpr Ink kText = On(Backdrop::AetherBar, kLightText);
}
namespace video {
inline constexpr Ink kText = On(Backdrop::Video, kLightText);
inline constexpr Ink kCountdown = On(Backdrop::Video, palette::kCountdown);
inline constexpr Ink kClose = On(Backdrop::VideoClose, kVideoCloseText);
}  // namespace video
namespace dark_switch {
inline constexpr Ink kText = On(Backdrop::DarkSwitch, kLightText);
}
namespace treasure {
inline constexpr Ink kRarityLetter = On(Backdrop::RarityBadge, palette::kRarityLetter);
inline constexpr Ink kLetter = On(Backdrop::TreasureLetter, palette::kLetter);
}  // namespace treasure
namespace boss {
inline constexpr Ink kUnknownMark = On(Backdrop::UnknownBoss, sets::kUnknownBossMarks[0]);
}

}  // namespace tq::app::palette
