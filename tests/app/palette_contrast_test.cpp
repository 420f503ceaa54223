#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/contrast.h"
#include "app/logic/tag_colours.h"
#include "app/palette.h"
#include "combat/battle_text_colours.h"
#include "summons/summon_screen.h"
#include "upgrades/skill_screen.h"

namespace tq::app {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
    EXPECT_DOUBLE_EQ(ContrastRatio(UI::Black, UI::White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(UI::White, UI::Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(UI::Red, UI::Red), 1.0);
    // #777777 on white is the usual example of a grey just short of 4.5.
    EXPECT_NEAR(ContrastRatio(Rgba255(0x77, 0x77, 0x77), UI::White), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(Rgba255(255, 0, 0), UI::Black), 5.25, 0.01);
    // Alpha does not count: the pair is compared as drawn at full opacity.
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgba255(255, 0, 0, 40), UI::Black), ContrastRatio(Rgba255(255, 0, 0), UI::Black));
    EXPECT_EQ(RequiredContrast(14), 4.5);
    EXPECT_EQ(RequiredContrast(18), 3.0);
    // The window holds every text to the small text's ratio.
    EXPECT_EQ(palette::kRequiredContrast, RequiredContrast(14));
}

std::string Rgb(const Color& c) {
    return "(" + std::to_string(palette::Channel(c.r)) + ", " + std::to_string(palette::Channel(c.g)) + ", " +
           std::to_string(palette::Channel(c.b)) + ")";
}

// Every text colour and every tag form of a backdrop against each colour the backdrop shows
// behind them (hovered, pressed, filled or not).
TEST(Palette, EveryInkReadsOnEveryStateOfItsBackdrop) {
    for (const palette::InkSet& set : palette::kInkSets) {
        ASSERT_FALSE(set.states.empty()) << set.where;
        ASSERT_FALSE(set.inks.empty()) << set.where;
        std::vector<Color> inks(set.inks.begin(), set.inks.end());
        for (const palette::TagForm& form : set.tags) inks.push_back(form.ink);
        for (const Color& state : set.states) {
            for (const Color& ink : inks) {
                const double ratio = ContrastRatio(ink, state);
                EXPECT_GE(ratio, palette::kRequiredContrast)
                    << set.where << ": " << Rgb(ink) << " on " << Rgb(state) << " at " << ratio;
            }
        }
    }
}

// A backdrop that colours tags has a form for every colour the markup names, and only for
// those; one that does not draws them all in the text's own colour.
TEST(Palette, EveryTagColourHasItsFormOnEachBackdrop) {
    const Color unnamed = Rgba255(1, 2, 3);
    for (const palette::InkSet& set : palette::kInkSets) {
        for (const Color& tag : tag_colours::kColours)
            EXPECT_EQ(palette::TagInk(set.backdrop, tag).has_value(), !set.tags.empty()) << set.where << ": " << Rgb(tag);
        EXPECT_FALSE(palette::TagInk(set.backdrop, unnamed).has_value()) << set.where;
        for (const palette::TagForm& form : set.tags)
            EXPECT_TRUE(palette::Holds(tag_colours::kColours, form.tag)) << set.where << ": " << Rgb(form.tag);
    }
    // On black the game's colours are drawn as they are; on the light panels in their deep forms.
    for (const Color& tag : {tag_colours::kGreen, tag_colours::kRed, tag_colours::kGrey, tag_colours::kBlue})
        EXPECT_TRUE(palette::SameColour(*palette::TagInk(palette::Backdrop::Outline, tag), tag)) << Rgb(tag);
    EXPECT_TRUE(palette::SameColour(*palette::TagInk(palette::Backdrop::Panel, UI::Red), UI::DeepRed));
    EXPECT_TRUE(palette::SameColour(*palette::TagInk(palette::Backdrop::Panel, UI::White), palette::kDarkText));
    EXPECT_FALSE(palette::SameColour(*palette::TagInk(palette::Backdrop::Panel, UI::Green), UI::Green));
}

TEST(Palette, BattleTextsKeepTheirColoursAndFadeWithTheirOutline) {
    // Every colour the battle gives a text is drawn as it is, on the outline.
    for (const Color& c : battle_text::kColours) {
        for (float alpha : {1.0f, 0.6f, 0.25f, 0.02f}) {
            const palette::Outlined drawn = palette::OnOutline(c, alpha);
            EXPECT_TRUE(palette::SameColour(drawn.text, c));
            EXPECT_TRUE(palette::SameColour(drawn.outline, palette::kOutline));
            EXPECT_FLOAT_EQ(drawn.text.a, c.a * alpha);
            EXPECT_FLOAT_EQ(drawn.outline.a, drawn.text.a);
        }
    }
    // A colour outside the checked set is drawn in the template's.
    EXPECT_TRUE(palette::SameColour(palette::OnOutline(UI::DeepRed, 1).text, battle_text::kTemplate));
}

TEST(Palette, PricesAreDrawnInTheInksOfTheirPlate) {
    using palette::Plate;
    const Color listColours[] = {UI::White, UI::Green, UI::Red, UI::Black, UI::DeepGreen, UI::DeepRed};
    for (const Color& c : listColours) {
        EXPECT_TRUE(palette::Holds(palette::kDarkPriceInks, palette::PriceInk(Plate::Dark, c)));
        EXPECT_TRUE(palette::Holds(palette::kLightPriceInks, palette::PriceInk(Plate::Light, c)));
    }
    // The dark lists' white, green and red stay as they are; the light plate takes the deep forms.
    for (const Color& c : {UI::White, UI::Green, UI::Red}) EXPECT_TRUE(palette::SameColour(palette::PriceInk(Plate::Dark, c), c));
    EXPECT_TRUE(palette::SameColour(palette::PriceInk(Plate::Light, UI::Red), UI::DeepRed));
    EXPECT_TRUE(palette::SameColour(palette::PriceInk(Plate::Light, UI::Green), UI::DeepGreen));
    EXPECT_TRUE(palette::SameColour(palette::PriceInk(Plate::Light, UI::White), palette::kDarkText));
    for (const Color& c : {UI::Black, UI::DeepGreen, UI::DeepRed})
        EXPECT_TRUE(palette::SameColour(palette::PriceInk(Plate::Light, c), c));
}

// The colours the game gives its level rows and active-skill plates are drawn as the palette
// checks them: the help's two level colours as they are, the game's grey plate greyed with its
// captions in black, a lit plate with the dark text or black the game asks for.
TEST(Palette, ColoursTheGameGivesAreDrawnFromTheirBackdropsInks) {
    for (const Color& level : {UI::LvUnlock, UI::LvLock}) {
        const palette::Ink ink = palette::LevelRowInk(level);
        EXPECT_TRUE(palette::SameColour(ink.colour, level));
        EXPECT_EQ(ink.on, palette::Backdrop::LevelRow);
    }
    EXPECT_TRUE(palette::SameColour(palette::LevelRowInk(UI::Red).colour, UI::LvUnlock));

    using palette::Backdrop;
    EXPECT_EQ(palette::ActivePlate(SkillScreen::kIconGrey), Backdrop::GreyPlate);
    EXPECT_EQ(palette::ActivePlate(SummonScreen::kIconGrey), Backdrop::GreyPlate);
    EXPECT_EQ(palette::ActivePlate(UI::White), Backdrop::LitPlate);
    EXPECT_TRUE(palette::SameColour(palette::ActivePlateFill(Backdrop::GreyPlate), SkillScreen::kIconGrey));
    EXPECT_TRUE(palette::SameColour(palette::ActivePlateFill(Backdrop::LitPlate), UI::White));
    struct Case {
        Backdrop plate;
        std::optional<Color> wanted;
        Color drawn;
    };
    const Case cases[] = {
        {Backdrop::GreyPlate, UI::White, UI::Black},         // a cooldown's ticks
        {Backdrop::GreyPlate, std::nullopt, UI::Black},      // the name of a skill not learned
        {Backdrop::LitPlate, UI::Black, UI::Black},          // a running skill's ticks
        {Backdrop::LitPlate, std::nullopt, palette::kDarkText},  // a ready skill's name
        {Backdrop::LitPlate, UI::White, palette::kDarkText},
    };
    for (const Case& c : cases) {
        const palette::Ink ink = palette::ActivePlateInk(c.plate, c.wanted);
        EXPECT_TRUE(palette::SameColour(ink.colour, c.drawn)) << Rgb(ink.colour);
        EXPECT_EQ(ink.on, c.plate);
    }
}

}  // namespace
}  // namespace tq::app
