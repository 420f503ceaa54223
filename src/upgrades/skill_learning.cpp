// What a skill level brings with it once gained: the heroes it unlocks (with the fighters of the
// starting formation), the menus, and the saved teams of the two milestone skills.
#include "core/screen_refresh.h"
#include "party/hero_data.h"
#include "stats/main_stats.h"
#include "upgrades/skill_data.h"

namespace tq {

namespace {

// The skills that unlock one hero; heroes 4..8 also have a battle area in the starting
// formation, whose fighter comes into the battle with them.
struct HeroUnlock {
    int16_t skill;
    int16_t hero;
    int16_t area;  // 0: the hero starts on the bench
    bool menus;    // the main menus are re-evaluated afterwards
};
constexpr HeroUnlock kHeroUnlocks[] = {
    {18, 4, 4, false},  {24, 5, 6, false},  {39, 6, 2, false},  {46, 7, 8, false},
    {50, 8, 3, true},   {56, 9, 0, true},   {60, 10, 0, false}, {63, 11, 0, false},
    {68, 12, 0, false}, {72, 13, 0, false}, {78, 14, 0, false}, {84, 15, 0, false},
    {89, 16, 0, false},
};

// The skills that unlock the heroes of one special artifact set: hero first + k for each item k
// (0..7) of the set with a level.
enum class ArtifactSet { UrsaMajor, Zodiac, Ptolemy };
struct SetUnlock {
    int16_t skill;
    int16_t firstHero;
    ArtifactSet set;
};
constexpr SetUnlock kSetUnlocks[] = {
    {107, 17, ArtifactSet::UrsaMajor},  // 精锐
    {148, 25, ArtifactSet::Zodiac},     // 英勇
    {190, 33, ArtifactSet::Ptolemy},    // 果敢
};

const Int32Array& Levels(const GameData& d, ArtifactSet set) {
    switch (set) {
        case ArtifactSet::UrsaMajor: return d.UrsaMajorLv;
        case ArtifactSet::Zodiac: return d.ZodiacLv;
        case ArtifactSet::Ptolemy: return d.PtolemyLv;
    }
    return d.PtolemyLv;
}

}  // namespace

void SkillData::技能习得后处理(int32_t ID) {
    GameData& d = gameData;
    HeroData& heroes = heroData;
    MainStats& main = mainStats;
    for (const HeroUnlock& u : kHeroUnlocks) {
        if (u.skill != ID) continue;
        heroes.UnlockHero(u.hero);
        // The starting formation names the hero in its area; a party rearranged since keeps its
        // own fighter there.
        if (u.area > 0 && d.HeroSet[static_cast<size_t>(u.area)] == u.hero) {
            screenRefresh.Mark(ScreenRefresh::PartyShown);
            main.刷新单体角色能力(u.area);
            main.能力初始化(u.area, u.hero);
        }
        if (u.menus) screenRefresh.Mark(ScreenRefresh::SysMenu);
        return;
    }
    for (const SetUnlock& u : kSetUnlocks) {
        if (u.skill != ID) continue;
        const Int32Array& levels = Levels(d, u.set);
        for (int32_t k = 0; k < 8; ++k)
            if (levels[static_cast<size_t>(k)] > 0) heroes.UnlockHero(u.firstHero + k);
        // The two milestones apply the saved team chosen for them.
        if (ID == 107 && d.AutoTeam[0] >= 0) heroes.DoFormationSetAuto(d.AutoTeam[0]);
        if (ID == 148 && d.AutoTeam[1] >= 0 && d.YabouLv[0] >= 35)
            heroes.DoFormationSetAuto(d.AutoTeam[1]);
        return;
    }
}

}  // namespace tq
