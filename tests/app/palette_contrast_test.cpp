#include <gtest/gtest.h>

#include <algorithm>

#include "app/logic/contrast.h"
#include "app/palette.h"
#include "combat/battle_text_colours.h"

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
}

// Every text colour against the outline or plate it is drawn on.
TEST(Palette, EveryInkReadsOnItsBackdrop) {
    for (const palette::InkSet& set : palette::kInkSets) {
        ASSERT_FALSE(set.inks.empty()) << set.where;
        for (const Color& ink : set.inks) {
            const double ratio = ContrastRatio(ink, set.backdrop);
            EXPECT_GE(ratio, RequiredContrast(set.pixels))
                << set.where << ": (" << ink.r * 255 << ", " << ink.g * 255 << ", " << ink.b * 255 << ") at " << ratio;
        }
    }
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

}  // namespace
}  // namespace tq::app
