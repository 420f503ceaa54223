#pragma once
// The colours the markup's "<color=...>" tags name. Green and red are the game's shared text
// colours; the rest follow the usual rich-text names. Each surface of the window draws them in
// a form that reads on it (app/palette.h).
#include <array>
#include <string_view>

#include "core/registry.h"

namespace tq::app::tag_colours {

inline constexpr Color kGreen = UI::Green;
inline constexpr Color kRed = UI::Red;
inline constexpr Color kGrey = Rgba255(128, 128, 128);
inline constexpr Color kWhite = Rgba255(255, 255, 255);
inline constexpr Color kBlack = Rgba255(0, 0, 0);
inline constexpr Color kYellow = Rgba255(255, 235, 4);
inline constexpr Color kOrange = Rgba255(255, 165, 0);
inline constexpr Color kBlue = Rgba255(60, 120, 255);

struct Named {
    std::string_view name;
    Color colour;
};
inline constexpr std::array kNamed = {
    Named{"green", kGreen},   Named{"red", kRed},       Named{"grey", kGrey},
    Named{"gray", kGrey},     Named{"white", kWhite},   Named{"black", kBlack},
    Named{"yellow", kYellow}, Named{"orange", kOrange}, Named{"blue", kBlue},
};
// Every colour a name gives, once.
inline constexpr std::array kColours = {kGreen, kRed, kGrey, kWhite, kBlack, kYellow, kOrange, kBlue};

}  // namespace tq::app::tag_colours
