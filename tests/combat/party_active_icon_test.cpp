// The party actives' icons, which the skill page and the summon page's actives menu both show.
#include <gtest/gtest.h>

#include "combat/party_active_icon.h"
#include "support/test_platform.h"

namespace tq {
namespace {

constexpr Color kGrey = PartyActiveIconLook::kGrey;

struct IconCase {
    const char* what;
    int32_t k;
    bool learned;
    int32_t running;  // the battle's run time of active k (only 1..4 keep one)
    int32_t cooldown;
    Color color;
    const char* text;
};

TEST(PartyActiveIcon, GreyUntilLearnedThenTheRunTimeOrTheCooldown) {
    const IconCase cases[] = {
        {"not learned", 2, false, 0, 0, kGrey, ""},
        {"ready", 2, true, 0, 0, UI::White, ""},
        {"running", 2, true, 40, 300, UI::White, "40"},
        {"cooling down", 2, true, 0, 300, kGrey, "300"},
        {"the assault has no run time", 0, true, 0, 12, kGrey, "12"},
        // The cooldown reset, the sixth icon of the summon page: no run time either, and none
        // is read past the battle's four timed actives.
        {"the cooldown reset, ready", 5, true, 0, 0, UI::White, ""},
        {"the cooldown reset, cooling down", 5, true, 0, 90, kGrey, "90"},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestGame t;
        GameData& d = t.data();
        d.SkillLv0[static_cast<size_t>(c.k)] = c.learned ? 1 : 0;
        d.ActiveSkillCD[static_cast<size_t>(c.k)] = c.cooldown;
        if (c.k >= 1 && c.k <= 4) t.game->war.ActiveSkill[static_cast<size_t>(c.k)] = c.running;
        const PartyActiveIconLook look = PartyActiveIcon(d, t.game->war, c.k);
        EXPECT_EQ(look.color, c.color);
        EXPECT_EQ(look.text, c.text);
    }
}

// Both pages write the same look: the running active's text in black, the cooldown's in white,
// and a text colour left as it was where there is no text.
TEST(PartyActiveIcon, TheSkillPageAndTheSummonPageShowTheSameIcons) {
    testing::TestGame t;
    GameData& d = t.data();
    for (size_t k = 0; k < 6; ++k) d.SkillLv0[k] = 1;
    t.game->war.ActiveSkill[1] = 40;
    d.ActiveSkillCD[1] = 300;
    d.ActiveSkillCD[3] = 120;
    d.ActiveSkillCD[5] = 90;
    t.game->main.screen.openPage = 1;  // the skill page on its first tab, whose header lists them
    t.game->skillData.screen.tab = 1;
    t.game->skillData.ShowAllSkillList();
    t.game->summon.ShowAllSummonActive();
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const auto& skill = t.game->skillData.screen.activeIcons[k];
        const auto& summon = t.game->summon.screen.ActiveSkillIcon[k];
        EXPECT_EQ(skill.color, summon.color);
        EXPECT_EQ(skill.text, summon.text);
        EXPECT_EQ(skill.textColor, summon.textColor);
    }
    EXPECT_EQ(t.game->summon.screen.ActiveSkillIcon[1].textColor, UI::Black);
    EXPECT_EQ(t.game->summon.screen.ActiveSkillIcon[3].textColor, UI::White);
    EXPECT_EQ(t.game->summon.screen.ActiveSkillIcon[5].text, "90");
}

}  // namespace
}  // namespace tq
