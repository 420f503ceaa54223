#pragma once
#include <array>
#include <cstdint>

#include "combat/boss_tuple.h"
#include "core/currency.h"
#include "core/refusal.h"
#include "core/registry.h"
#include "party/formation_screen.h"
#include "party/hero_list_screen.h"
#include "party/hero_skill_screen.h"

namespace tq {

// Hero roster, formation and the boss table.
class HeroData {
public:
    // What the roster reaches: the record, the messages, the statistics half, the counters, the
    // main screen, the refresh marks and the battle's fighters.
    HeroData(GameData& gameData, Help& help, MainStats& mainStats, MainCounters& mainCounters,
             MainScreen& mainScreen, ScreenRefresh& screenRefresh, War& war)
        : gameData(gameData),
          help(help),
          mainStats(mainStats),
          mainCounters(mainCounters),
          mainScreen(mainScreen),
          screenRefresh(screenRefresh),
          war(war) {}
    GameData& gameData;
    Help& help;
    MainStats& mainStats;
    MainCounters& mainCounters;
    MainScreen& mainScreen;
    ScreenRefresh& screenRefresh;
    War& war;

    // The statistics of boss level ID under the current difficulty (GameData::Hard) and run
    // (GameData::Round).
    BossTuple Boss能力(int64_t ID) const;

    // Registers the tutorial topics that the boss ladder opens on reaching their levels. A second
    // call does nothing.
    void RegisterHelpTopics();

    // ---- Hero levels (hero_level.cpp).

    // Exp price of hero ID's next level; 0: no further level (locked, or at level 1000).
    double HeroLvUpCost(int32_t ID) const;
    // The row's level-up button: its click and each repeat of its press-and-hold. Refused when
    // the level has no price or the Exp held does not pay it (HeroLvUpCheck answers which).
    Refusal HeroLvUp(int32_t ID);
    Refusal HeroLvUpCheck(int32_t ID) const;
    // One automatic attempt, within HeroAutoMaxCost and above the reserve ExpAutoKeep.
    void HeroLvUpAuto(int32_t ID);
    // Once per tick (Main::Grow): each party hero whose switch is on and whose skill "升级费用"
    // has a level gains at most one level. Bench heroes are never levelled automatically.
    void HeroLvUpAutoAll();
    // The row's auto switch.
    void HeroAutoSet(int32_t ID);
    // A newly available hero (a skill learned, a special artifact bought): a hero still at level
    // 0 gets level YabouLv[18] + 1; an unlocked one is left alone. Returns whether it unlocked.
    bool UnlockHero(int32_t ID);
    // The battle area (1..8) hero ID stands in; 0 on the bench.
    int32_t AreaOf(int32_t ID) const;

    // ---- The hero list (hero_list.cpp).

    HeroListScreen listScreen;
    // The hero whose job panel and hero skills are shown (set by Main::JobInfOpen).
    int32_t ShowHeroID = 0;

    // The 40 rows, built hidden once when the scene starts.
    void BuildAllHeroList();
    void BuildOneHeroList(int32_t ID);
    // Refreshes the rows of the unlocked heroes (locked heroes never appear).
    void ShowAllHeroList();
    void ShowOneHeroList(int32_t ID);
    // The hero page's tabs: 0 the party, 1 the bench, 2 the formation editor.
    void MenuSelect(int32_t ID);
    // The hero page is open on one of its two lists.
    bool HeroListOpen() const;

    // The formation editor and the saved teams (formation.cpp, teams.cpp).
    // The hero screen's formation tab: hides the hero lists and shows the editor.
    void OpenFormationEditor();
    void CloseFormationEditor();
    void SetFormation(int32_t index);
    void ShowHeroFormationMenu(int32_t AreaID);
    void SetFormationHero(int32_t HeroID);
    void FormationOnChange();
    void DoFormationSet();
    void TeamMenuOpen(int32_t Type);
    void TeamOnClick(int32_t TeamID);
    // In the milestone modes: no saved team for that milestone.
    void TeamAutoOff();
    void CloseTeamMenu();
    void DoFormationSetAuto(int32_t TeamID);
    // The row (1..3) of area AreaID (1..8) under formation kind `kind`; 0 outside.
    static int32_t RowOf(int32_t kind, int32_t AreaID);
    // Whether a hero of position class `position` may stand in row `row`.
    static bool Fits(int32_t position, int32_t row);

    int32_t FormationEdit = 0;
    int32_t FormationEditID = 0;
    std::array<int32_t, 10> HeroEdit{};
    int32_t TeamEdit = 0;
    bool HeroFormationIsBuild = false;
    FormationScreen formation;

    // ---- Hero skills (hero_skills.cpp over hero_skill_table.cpp; help in hero_skill_help.cpp).

    // The highest hero-skill ID.
    static constexpr int32_t HeroSkillMax = 8;
    HeroSkillScreen skillScreen;
    // Price of the next level of skill SkillID (0..8) of hero HeroID (1..40): its currency and
    // amount; amount 0: nothing to buy (maximal, or the band is locked).
    CurrencyPrice HeroSkillLvUpCost(int32_t HeroID, int32_t SkillID) const;
    // A row's level-up button (its click and each repeat of its press-and-hold): the next level
    // of skill SkillID for ShowHeroID, when enough of its currency is held.
    Refusal HeroSkillLvUp(int32_t SkillID);
    Refusal HeroSkillLvUpCheck(int32_t SkillID) const;
    // "升级费用" .. "额外强化"; "未定义" above 8.
    static std::string_view HeroSkillName(int32_t ID);
    // Opens the panel for ShowHeroID and refreshes the rows offered at this stage.
    void ShowAllHeroSkillList();
    void ShowOneHeroSkillList(int32_t SkillID);
    // The rows 0..8, built once when the scene starts.
    void BuildAllHeroSkillList();
    void BuildOneHeroSkillList(int32_t ID);
    void CloseHeroSkillList() { skillScreen.visible = false; }
    // Row SkillID is listed on the open panel: its buttons can be pressed.
    bool HeroSkillRowOnScreen(int32_t SkillID) const;
    // One help topic per hero skill, under its name; the job trait's text is the shown hero's.
    void RegisterHeroSkillHelpTopics();

private:
    // Puts the team into the party: areas, heroes, fighters walking back in (DoFormationSet).
    void ApplyTeam(int32_t kind, const std::array<int32_t, 10>& heroes);
    void ShowEditorSlots();
    bool helpTopicsRegistered_ = false;
    bool heroSkillTopicsRegistered_ = false;
};

}  // namespace tq
