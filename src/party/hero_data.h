#pragma once
#include <cstdint>

#include "combat/boss_tuple.h"
#include "core/registry.h"
#include "party/hero_list_screen.h"

namespace tq {

// Hero roster, formation and the boss table.
class HeroData {
public:
    explicit HeroData(UI& ui) : ui(ui) {}
    UI& ui;

    // The statistics of boss level ID under the current difficulty (GameData::Hard) and run
    // (GameData::Round).
    BossTuple Boss能力(int64_t ID) const;

    // Registers the tutorial topics that the boss ladder opens on reaching their levels. Needs
    // the registry's Help; a second call does nothing.
    void RegisterHelpTopics();

    // ---- Hero levels (hero_level.cpp).

    // Exp price of hero ID's next level; 0: no further level (locked, or at level 1000).
    double HeroLvUpCost(int32_t ID) const;
    // The row's level-up button: its click and each repeat of its press-and-hold.
    void HeroLvUp(int32_t ID);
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

    // ---- Saved teams (formation_auto.cpp).

    // Applies saved team TeamID (0..2) to the party directly, when every hero it names is
    // unlocked and it holds at least three.
    void DoFormationSetAuto(int32_t TeamID);

private:
    bool helpTopicsRegistered_ = false;
};

}  // namespace tq
