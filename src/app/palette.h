#pragma once
// The text colours whose backdrop the front end chooses itself: every text of the battle area on
// its outline, and the prices on the plate of their buttons. The views draw through the
// functions below and the contrast test walks kInkSets, so what is drawn is what is checked.
// The colours of the texts are the game's; only the outline and the plates are the front end's.
#include <array>
#include <span>
#include <string_view>

#include "combat/battle_text_colours.h"
#include "core/registry.h"

namespace tq::app::palette {

constexpr bool SameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

template <size_t N>
constexpr bool Holds(const std::array<Color, N>& inks, const Color& c) {
    for (const Color& ink : inks)
        if (SameColour(ink, c)) return true;
    return false;
}

constexpr Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

// The smallest size, in logical pixels, that the texts below are drawn at: the body face.
inline constexpr float kSmallestText = 18;

// ---- The battle area: numbers, status words, drop texts and the captions over the picture.
inline constexpr Color kOutline = UI::Black;
inline constexpr Color kCaption = Rgba255(240, 240, 240);        // counters, boss level and HP, stacks
inline constexpr Color kClearedCaption = Rgba255(250, 226, 150);  // the last boss beaten
inline constexpr Color kBuffCaption = Rgba255(255, 210, 90);      // the time buff's ticks left
inline constexpr std::array<Color, 8> kBattleInks = {
    battle_text::kTemplate, battle_text::kGreen, battle_text::kRed, battle_text::kYellow,
    UI::点击伤害色,         kCaption,            kClearedCaption,   kBuffCaption};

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

// ---- Prices on their buttons: the price sits on a plate inside the button, whatever the
// button's hover colour.
enum class Plate {
    Dark,   // the dark lists: skills, trees, artifacts, hero skills
    Light,  // the light theme's buttons: heroes, summons, blue magic
};
inline constexpr Color kDarkPlate = Rgba255(0, 0, 0);
inline constexpr Color kLightPlate = Rgba255(252, 250, 244);
inline constexpr Color kDarkText = Rgba255(30, 30, 30);
inline constexpr std::array<Color, 3> kDarkPriceInks = {UI::White, UI::Green, UI::Red};
// White, green and red prices take their deep forms on the light plate.
inline constexpr std::array<Color, 4> kLightPriceInks = {kDarkText, UI::Black, UI::DeepGreen, UI::DeepRed};

constexpr Color PlateColour(Plate plate) { return plate == Plate::Dark ? kDarkPlate : kLightPlate; }

// The colour a price of colour `wanted` is drawn in on the plate; a colour the plate's inks do
// not hold is drawn in the plate's first ink.
constexpr Color PriceInk(Plate plate, const Color& wanted) {
    if (plate == Plate::Dark) return Holds(kDarkPriceInks, wanted) ? wanted : kDarkPriceInks[0];
    if (SameColour(wanted, UI::White)) return kDarkText;
    if (SameColour(wanted, UI::Green)) return UI::DeepGreen;
    if (SameColour(wanted, UI::Red)) return UI::DeepRed;
    return Holds(kLightPriceInks, wanted) ? wanted : kLightPriceInks[0];
}

// ---- Every (text colour, backdrop) pair above, for the contrast check.
struct InkSet {
    std::string_view where;
    Color backdrop;
    std::span<const Color> inks;
    float pixels;  // the smallest size the inks are drawn at
};
inline constexpr std::array<InkSet, 3> kInkSets = {{
    {"battle area texts on their outline", kOutline, kBattleInks, kSmallestText},
    {"prices on the dark plate", kDarkPlate, kDarkPriceInks, kSmallestText},
    {"prices on the light plate", kLightPlate, kLightPriceInks, kSmallestText},
}};

}  // namespace tq::app::palette
