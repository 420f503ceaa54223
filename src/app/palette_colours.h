#pragma once
// Every colour the window draws a text or a text's backdrop in, by the surface it belongs to.
// palette.h pairs them: which texts go on which backdrop, and how each backdrop draws the
// markup's tag colours. The game's own colours (UI::Green, the tag colours, the battle's, the
// help list's levels) are named where the game names them; the rest are the front end's.
#include <array>

#include "app/logic/tag_colours.h"
#include "combat/battle_text_colours.h"
#include "core/registry.h"

namespace tq::app::palette {

constexpr Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

// `top` laid over `bottom` as the renderer blends them (straight alpha on the sRGB values): the
// colour a translucent fill shows on the surface below it.
constexpr Color Over(const Color& top, const Color& bottom) {
    const float a = top.a;
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

// ---- Texts on many surfaces.
inline constexpr Color kDarkText = Rgba255(30, 30, 30);      // the body text of the light surfaces
inline constexpr Color kLightText = Rgba255(240, 240, 240);  // the body text of the dark ones
inline constexpr Color kStyleText{0.12f, 0.11f, 0.10f, 1};   // Dear ImGui's: buttons, boxes, fields

// ---- The battle area: numbers, status words, drop texts and the captions over the picture,
// all on their outline; the job names on the heroes' badges too.
inline constexpr Color kOutline = UI::Black;
inline constexpr Color kCaption = kLightText;                     // counters, boss level and HP, stacks
inline constexpr Color kClearedCaption = Rgba255(250, 226, 150);  // the last boss beaten
inline constexpr Color kBuffCaption = Rgba255(255, 210, 90);      // the time buff's ticks left
inline constexpr Color kBattleSky = Rgba255(48, 60, 92);
inline constexpr Color kBattleGround = Rgba255(36, 44, 64);

// ---- Prices on the plates of their buttons.
inline constexpr Color kDarkPlate = Rgba255(0, 0, 0);
inline constexpr Color kLightPlate = Rgba255(252, 250, 244);

// ---- The screens' backgrounds and the title's night sky.
inline constexpr Color kBackground = Rgba255(24, 26, 34);
inline constexpr std::array kTitleBands = {Rgba255(44, 50, 88), Rgba255(36, 40, 70), Rgba255(28, 30, 52)};
inline constexpr Color kTitleName = Rgba255(250, 226, 150);  // the game's name and the title's notice

// ---- The light panels: popups, tutorials, settings, boxes, the reset, the account and ads.
inline constexpr Color kPanel = Rgba255(250, 246, 236);
inline constexpr Color kHint = Rgba255(110, 100, 90);        // a version, hints, a warning
inline constexpr Color kDetail = Rgba255(90, 84, 76);        // a path, the device id, the save text's notes
inline constexpr Color kHoldings = Rgba255(90, 80, 70);      // what the hero-skill prices are paid from
inline constexpr Color kNotice = Rgba255(150, 70, 20);       // the ad menu's title, the account's message
inline constexpr Color kCopied = Rgba255(40, 120, 40);       // the device id was copied
inline constexpr Color kAdCounts = Rgba255(40, 100, 40);     // ad-free uses, the Exp top-up's value
inline constexpr Color kBuffLeft = Rgba255(150, 100, 20);    // the time buff's ticks left
inline constexpr Color kCooldown = Rgba255(150, 40, 40);     // the Exp top-up's cooldown
inline constexpr Color kReStartGain = Rgba255(110, 40, 150);  // what a time-sand reset pays
inline constexpr Color kGained = Rgba255(20, 130, 50);       // what a box gave

// ---- The page's paper below the tabs, its light lists and the box's cards.
inline constexpr Color kPage = Rgba255(232, 226, 212);
inline constexpr Color kSubtle = Rgba255(96, 86, 74);        // a second line: figures, effects, hints
inline constexpr Color kFaint = Rgba255(105, 97, 90);        // an empty page or list says so
inline constexpr Color kLevel = Rgba255(138, 82, 18);        // a summon's or a treasure's level
inline constexpr Color kActiveTicks = Rgba255(30, 90, 120);  // a summon active's price or ticks
inline constexpr Color kLightRow = Rgba255(246, 240, 226);
inline constexpr Color kLightRowHovered = Rgba255(236, 228, 208);
inline constexpr Color kCard = Rgba255(238, 230, 214);        // an offered treasure
inline constexpr Color kSpecialCard = Rgba255(244, 232, 200);  // the summon card, the rare item
inline constexpr Color kSlot = Rgba255(210, 202, 186);        // a formation slot without a hero
inline constexpr Color kSlotCaption = Rgba255(88, 80, 70);

// ---- The dark price lists: skills, trees, artifacts, hero skills, blue magic.
inline constexpr Color kDarkList = Rgba255(40, 42, 50);
inline constexpr Color kDarkRow = Rgba255(52, 54, 64);
inline constexpr Color kDarkRowHovered = Rgba255(66, 70, 84);
inline constexpr Color kDarkLevel = Rgba255(200, 200, 210);
inline constexpr Color kDarkSubtle = Rgba255(170, 170, 180);
inline constexpr Color kHeaderStrip = Rgba255(60, 52, 44);  // a tree's currency, behind the page tabs
inline constexpr Color kAetherBack = Rgba255(40, 52, 70);
inline constexpr Color kAetherFill = Rgba255(36, 110, 130);
inline constexpr Color kAetherFrame = Rgba255(80, 210, 230);
// The help's level list: rows on a dark strip, in the two colours the help gives them.
inline constexpr Color kLevelRow = Rgba255(34, 34, 40);
inline constexpr std::array kLevelInks = {UI::LvUnlock, UI::LvLock};

// ---- Active skills' plates, lit or greyed as the game gives them.
inline constexpr Color kLitPlate = UI::White;
inline constexpr Color kGreyPlate{0.5f, 0.5f, 0.5f, 1};  // the skill and summon screens' kIconGrey

// ---- The ad's video.
inline constexpr Color kVideoBackground = Rgba255(12, 12, 16);
inline constexpr Color kVideoBand = Rgba255(60, 70, 120);
inline constexpr Color kCountdown = Rgba255(250, 220, 120);
inline constexpr Color kVideoCloseText = Rgba255(230, 230, 230);

// ---- Buttons: each face in its normal, hovered and pressed colours.
inline constexpr Color kButton{0.93f, 0.84f, 0.62f, 1};
inline constexpr Color kButtonHovered{0.98f, 0.90f, 0.70f, 1};
inline constexpr Color kButtonPressed{0.85f, 0.72f, 0.45f, 1};
inline constexpr Color kLitTab = kPanel;  // the tab of the view shown
inline constexpr Color kQuit = Rgba255(220, 110, 100);
inline constexpr Color kQuitHovered = Rgba255(235, 130, 120);
inline constexpr Color kReStartButton = Rgba255(170, 120, 230);
inline constexpr Color kReStartHovered = Rgba255(190, 145, 245);
inline constexpr Color kWatch = Rgba255(250, 200, 90);
inline constexpr Color kLightAutoOn = Rgba255(120, 200, 110);
inline constexpr Color kLightAutoOff = Rgba255(200, 196, 188);
inline constexpr Color kDarkAutoOn = Rgba255(48, 120, 58);
inline constexpr Color kDarkAutoOff = Rgba255(96, 96, 104);
inline constexpr Color kVideoClose = Rgba255(70, 70, 80);
inline constexpr Color kVideoCloseHovered = Rgba255(90, 90, 100);
inline constexpr Color kVideoClosePressed = Rgba255(56, 56, 66);
// A greyed-out control (its press would do nothing): a washed face, a darker grey caption.
inline constexpr Color kDisabledFace = Rgba255(242, 227, 189);
inline constexpr Color kDisabledText = Rgba255(100, 94, 80);

// ---- Fields and drop-downs, with Dear ImGui's light colours for their states and lists.
inline constexpr Color kField = UI::White;
inline constexpr Color kFieldHovered{0.26f, 0.59f, 0.98f, 0.40f};
inline constexpr Color kFieldActive{0.26f, 0.59f, 0.98f, 0.67f};
inline constexpr Color kSelection{0.26f, 0.59f, 0.98f, 0.35f};
inline constexpr Color kPopup{1, 1, 1, 0.98f};
inline constexpr Color kHeader{0.26f, 0.59f, 0.98f, 0.31f};
inline constexpr Color kHeaderHovered{0.26f, 0.59f, 0.98f, 0.80f};
inline constexpr Color kHeaderActive{0.26f, 0.59f, 0.98f, 1};

// ---- Treasures: the rarity's letter on a plate of its colour, and the first character of a
// placeholder picture's name on a dark disc.
inline constexpr std::array kRarities = {Rgba255(150, 150, 150), Rgba255(70, 140, 235), Rgba255(175, 95, 225),
                                         Rgba255(245, 190, 50)};  // N (and the plain frame), R, SR, UR
inline constexpr Color kRarityLetter = UI::Black;
inline constexpr Color kLetterDisc = Rgba255(20, 20, 30, 170);
inline constexpr Color kLetter = UI::White;
// A boss picture that is missing altogether: a "?" on a grey tile.
inline constexpr Color kUnknownBoss = Rgba255(90, 90, 90);
inline constexpr Color kUnknownBossMark = Rgba255(255, 255, 255, 220);

// ---- How a surface draws the markup's tag colours: the form of each tag colour that reads on
// it. A surface whose texts carry no colour tags of the game draws every tag in its text's own
// colour.
struct TagForm {
    Color tag;
    Color ink;
};
// On black the game's colours read as they are.
inline constexpr std::array kTagsOnBlack = {
    TagForm{tag_colours::kGreen, tag_colours::kGreen},   TagForm{tag_colours::kRed, tag_colours::kRed},
    TagForm{tag_colours::kGrey, tag_colours::kGrey},     TagForm{tag_colours::kWhite, tag_colours::kWhite},
    TagForm{tag_colours::kBlack, kLightText},            TagForm{tag_colours::kYellow, tag_colours::kYellow},
    TagForm{tag_colours::kOrange, tag_colours::kOrange}, TagForm{tag_colours::kBlue, tag_colours::kBlue},
};
// On the light surfaces their deep forms, as the light price plate draws its prices.
inline constexpr std::array kTagsOnLight = {
    TagForm{tag_colours::kGreen, Rgba255(0, 110, 36)},   TagForm{tag_colours::kRed, UI::DeepRed},
    TagForm{tag_colours::kGrey, Rgba255(96, 96, 96)},    TagForm{tag_colours::kWhite, kDarkText},
    TagForm{tag_colours::kBlack, tag_colours::kBlack},   TagForm{tag_colours::kYellow, Rgba255(110, 92, 0)},
    TagForm{tag_colours::kOrange, Rgba255(140, 78, 0)},  TagForm{tag_colours::kBlue, Rgba255(40, 80, 200)},
};
// On the dark greys and the night sky their light forms.
inline constexpr std::array kTagsOnDark = {
    TagForm{tag_colours::kGreen, Rgba255(60, 215, 60)},    TagForm{tag_colours::kRed, Rgba255(255, 160, 160)},
    TagForm{tag_colours::kGrey, Rgba255(185, 185, 185)},   TagForm{tag_colours::kWhite, tag_colours::kWhite},
    TagForm{tag_colours::kBlack, kLightText},              TagForm{tag_colours::kYellow, tag_colours::kYellow},
    TagForm{tag_colours::kOrange, tag_colours::kOrange},   TagForm{tag_colours::kBlue, Rgba255(155, 190, 255)},
};

}  // namespace tq::app::palette
