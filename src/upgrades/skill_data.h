#pragma once
#include <cstdint>

#include "core/refusal.h"
#include "core/registry.h"
#include "upgrades/skill_screen.h"
#include "upgrades/skill_table.h"

namespace tq {

// The party skills: the 209 skills, their prices, purchases and automation, and the skill page's
// five tabs.
class SkillData {
public:
    // What the skill page reaches: the record, the messages, the statistics half, the counters,
    // the main screen, the refresh marks, the roster and the battle.
    SkillData(GameData& gameData, Help& help, MainStats& mainStats, MainCounters& mainCounters,
              MainScreen& mainScreen, ScreenRefresh& screenRefresh, HeroData& heroData, War& war)
        : gameData(gameData),
          help(help),
          mainStats(mainStats),
          mainCounters(mainCounters),
          mainScreen(mainScreen),
          screenRefresh(screenRefresh),
          heroData(heroData),
          war(war) {}
    GameData& gameData;
    Help& help;
    MainStats& mainStats;
    MainCounters& mainCounters;
    MainScreen& mainScreen;
    ScreenRefresh& screenRefresh;
    HeroData& heroData;
    War& war;
    SkillScreen screen;

    // Price of the next level of skill ID; 0: nothing to buy (skill_prices.h).
    double SkillLvUpCost(int32_t ID) const;
    // The row's level-up button (its click and each repeat of its press-and-hold).
    // Refused when the level has no price or the Exp held does not pay it (SkillLvUpCheck).
    Refusal SkillLvUp(int32_t ID);
    Refusal SkillLvUpCheck(int32_t ID) const;
    // One automatic attempt: an offered skill, a price within SkillAutoMaxCost and Exp above the
    // reserve ExpAutoKeep.
    void SkillLvUpAuto(int32_t ID);
    // Once per tick (Main::Grow, while YabouLv[10] > 0): every switched-on skill up to the auto
    // limit, lower ids first, one level each.
    void SkillLvUpAutoAll();
    // The row's auto switch.
    void SkillAutoSet(int32_t ID);
    // What a level gained (by hand or automatically) brings with it: heroes unlocked, their
    // fighters, the menus, the milestone teams (skill_learning.cpp).
    void 技能习得后处理(int32_t ID);

    static SkillNameTab SkillName(int32_t ID) { return SkillNameOf(ID); }
    // Shows tab ID (1..5) and refreshes the list.
    void MenuSelect(int32_t ID);
    // Marks the skills whose offer condition holds, takes the learned one-time skills off the
    // list, refreshes the rows (only those of the tab on screen get their texts) and tab 1's
    // header.
    void ShowAllSkillList();
    void ShowOneSkillList(int32_t ID);
    // Every hero was recomputed (MainStats::刷新角色能力All): the list is refreshed unless the
    // skill page is the one shown (which refreshes it every tick), so that a newly reached offer
    // condition marks its skill offered, which the automatic purchases read.
    void OnAllHeroesRefreshed();
    // The rows, built hidden once when the scene starts.
    void BuildAllSkillList();
    void BuildOneSkillList(int32_t ID);

    // The highest id whose auto switch is shown and used: 20 x YabouLv[10] below 7, then
    // 10 x YabouLv[10] + 60.
    int32_t AutoLimit() const;
    // The skill page is open and tab `tab` is the one shown.
    bool TabOnScreen(int32_t tab) const;
    // Row ID is listed on the tab on screen: its buttons can be pressed.
    bool RowOnScreen(int32_t ID) const;

    // One help topic per skill, under its name.
    void RegisterHelpTopics();

private:
    int32_t& LevelOf(int32_t ID);
    int32_t& AutoOf(int32_t ID);
    void ShowTab1Header();
    bool helpTopicsRegistered_ = false;
};

}  // namespace tq
