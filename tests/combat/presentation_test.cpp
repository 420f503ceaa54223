/*
 * Checks what battle events put on the screen by inspecting the engine's node tree: effects under
 * WarArea, and numbers and words under the boss or the hero they concern. Each test triggers an
 * event, advances time with Frames and then looks at which nodes exist, so the frame counts are
 * tied to the lifetimes at 60 frames a second. The picture-to-effect table is checked without a
 * battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_fixture.h"
#include "combat/anima_table.h"
#include "combat/battle_routines.h"

namespace tq {
namespace {

using Presentation = testing::BattleTest;

// The texts of the nodes under a node, in order.
std::vector<std::string> Texts(const engine::Node& n) {
    std::vector<std::string> out;
    for (const engine::Node* c : n.Children())
        if (!c->text.empty()) out.push_back(c->text);
    return out;
}

// Counts the effects alive at this moment by the two names such nodes carry; an effect that has
// ended has left the tree.
size_t Effects(const War& war) {
    size_t n = 0;
    for (const engine::Node* c : war.nodes.WarArea->Children())
        n += c->name == "AnimaEffect" || c->name == "AnimaProjectile";
    return n;
}

TEST(AttackEffects, PicturesWithoutAnEffectAndTheRowsOfTheTable) {
    for (int32_t p : {2, 19, 93, 142, 171, 204, 500}) EXPECT_EQ(AttackEffectOf(p), AttackEffect::None) << p;
    EXPECT_EQ(AttackEffectOf(0), AttackEffect::HitL);
    EXPECT_EQ(AttackEffectOf(150), AttackEffect::Music);
    EXPECT_EQ(AttackEffectOf(45), AttackEffect::Sweets);
    EXPECT_EQ(AttackEffectOf(203), AttackEffect::DarkFireball);
}

TEST_F(Presentation, ThePoisonAttackOfRangeThreeRaisesSixBubbles) {
    g.anima.BossATKAnima(7, 3);
    // 40 frames are about 0.67 s, enough for the last bubble to start but less than the 1.2 s
    // after which the first one goes.
    Frames(40);  // instance i after i x 0.1 s
    EXPECT_EQ(Effects(war), 6u);
    Frames(80);  // each rises for 1.2 s, then goes
    EXPECT_EQ(Effects(war), 0u);
}

TEST_F(Presentation, WithTheEffectsSettingOffTheBossAttacksWithoutAnEffect) {
    // Only hero 1 is left standing, so the boss's hit has to land on the hero whose HP is checked.
    for (int area = 1; area <= 8; ++area) war.Hero[static_cast<size_t>(area)].HP = 0;
    Fighter(1);
    war.Boss.IMG = 7;
    d.Set3 = 0;
    g.engine.Start(BossAttackRoutine(war), *war.nodes.Boss);
    Frames(30);
    EXPECT_EQ(Effects(war), 0u);
    EXPECT_LT(war.Hero[1].HP, 1000);  // the hit lands all the same
    d.Set3 = 1;
    g.engine.Start(BossAttackRoutine(war), *war.nodes.Boss);
    Frames(20);
    EXPECT_GT(Effects(war), 0u);
}

TEST_F(Presentation, AHitOfNothingShowsZeroAndAHealShowsAGreenNumberAndShakesTheHero) {
    Hero& h = Fighter(1);
    // A defence of 1000 swallows the hit of 10, yet the number and the shake still appear.
    h.DEF = 1000;
    war.GetDmg(10, 1);
    EXPECT_EQ(Texts(*war.nodes.HeroObject[1]), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(h.IsHit);
    Frames(40);
    EXPECT_FALSE(h.IsHit);
    h.HP = 500;
    // Negative damage is a heal; the number shows its size without the sign.
    war.GetDmg(-200, 1);
    const auto children = war.nodes.HeroObject[1]->Children();
    // The earlier "0" lives for two seconds and may still be there, so the heal is taken as the
    // newest child.
    const engine::Node* heal = children.back();
    EXPECT_EQ(heal->text, "200");
    EXPECT_EQ(heal->color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(h.IsHit);
}

TEST_F(Presentation, AnInstantDeathShowsTheWordAndNoNumber) {
    war.Boss.Death = 100;
    Fighter(1);
    war.GetDmg(100, 1);
    EXPECT_EQ(Texts(*war.nodes.HeroObject[1]), (std::vector<std::string>{"Death"}));
}

TEST_F(Presentation, NumbersAndWordsGoAfterTwoSecondsWhateverTheTimeBuff) {
    d.ADBuff = 1000;
    Fighter(1, 100);
    war.HeroDmg(1);
    war.文字动画(1, 3, 1, "追击");
    EXPECT_EQ(war.nodes.Boss->ChildCount(), 1u);
    // 110 frames are about 1.83 s, just short of two seconds; the 15 more below make about 2.08 s.
    Frames(110);
    EXPECT_EQ(war.nodes.Boss->ChildCount(), 1u);
    EXPECT_EQ(war.nodes.HeroObject[1]->Children().back()->text, "追击");
    Frames(15);
    EXPECT_EQ(war.nodes.Boss->ChildCount(), 0u);
    EXPECT_TRUE(Texts(*war.nodes.HeroObject[1]).empty());
}

TEST_F(Presentation, UnderTheTimeBuffAHitMarkLivesHalfAsLong) {
    d.ADBuff = 1000;
    g.anima.打击效果("HitImg", 1);
    EXPECT_EQ(Effects(war), 1u);
    // The mark is gone soon after 0.2 s, half of its usual 0.4 s, unlike the numbers, which ignore
    // ADBuff.
    Frames(13);  // 0.2 s
    EXPECT_EQ(Effects(war), 0u);
}

TEST_F(Presentation, ASecondHitDuringAShakeRestartsItFromWhereTheHeroStands) {
    Hero& h = Fighter(1);
    h.Shake(10, 0.5);
    Frames(5);
    const Vec2 displaced = war.nodes.HeroObject[1]->position;
    // Without a real displacement here the final comparison would prove nothing.
    ASSERT_NE(displaced, (Vec2{0, 0}));
    h.Shake(10, 0.5);
    Frames(40);
    // The second shake takes the displaced position as its resting point, so the hero ends there
    // and not at the origin.
    EXPECT_EQ(war.nodes.HeroObject[1]->position, displaced);
    EXPECT_FALSE(h.IsHit);
}

}  // namespace
}  // namespace tq
