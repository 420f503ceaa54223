#pragma once
#include <cstdint>
#include <string_view>

#include "core/refusal.h"
#include "core/registry.h"
#include "summons/summon_prices.h"
#include "summons/summon_screen.h"

namespace tq {

// Summon beasts, their actives paid in Aether, and blue magic: the summon page's three menus.
class Summon {
public:
    // What the summon page reaches: the record, the messages, the statistics half, the counters,
    // the main screen and the battle (its summon actives).
    Summon(GameData& gameData, Help& help, MainStats& mainStats, MainCounters& mainCounters,
           MainScreen& mainScreen, War& war)
        : gameData(gameData),
          help(help),
          mainStats(mainStats),
          mainCounters(mainCounters),
          mainScreen(mainScreen),
          war(war) {}
    GameData& gameData;
    Help& help;
    MainStats& mainStats;
    MainCounters& mainCounters;
    MainScreen& mainScreen;
    War& war;
    SummonScreen screen;

    // Aether gained per tick and its ceiling, set by the party-wide multipliers.
    double AetherGrow = 0;
    double AetherMax = 0;
    // Automatic actives switched on, and how many may be (2 from star weapon 13 at level 8).
    int32_t SummonAutoNow = 0;
    int32_t SummonAutoMax = 1;
    // The list's page-turn layer: 0 all, 1 the first page, 2 the second.
    int32_t NowPage = 0;
    bool SummonIsBuild = false;
    // The highest blue magic id.
    static constexpr int32_t BlueMagicMax = 7;

    // When the scene starts: the blue magic rows (the summon list is built on first use).
    void Start();
    // One help topic per summon and per blue magic entry, under its name.
    void RegisterHelpTopics();

    // The page's menus: 1 the summon list, 2 the actives, 3 blue magic; the chosen one is drawn.
    void MenuSelect(int32_t ID);
    // The open menu and the Aether bar, redrawn by the clock's display refresh (summon page open).
    void ShowOpenMenu();
    bool MenuOnScreen(int32_t menu) const;

    // The summon list (summon_list.cpp).
    struct NameOf {
        std::string_view name;
        std::string_view description;
        int32_t picture;
    };
    static NameOf SummonName(int32_t ID);
    // Whether summon ID is listed (by boss progress, 交涉 or an owned card), pages aside.
    bool SummonAvailable(int32_t ID) const;
    SummonPrice SummonLvUpCost(int32_t ID) const;
    void SummonPage(int32_t Page);
    void BuildAllSummonList();
    void ShowAllSummonList();
    void ShowOneSummonList(int32_t ID);
    // Refused when the level has no price or its currency held does not pay it.
    Refusal SummonLvUp(int32_t ID);
    Refusal SummonLvUpCheck(int32_t ID) const;

    // The actives (summon_actives_page.cpp).
    // The Aether price of summon active ActID on the current difficulty; 0 for an unknown id or
    // a difficulty other than 0 and 1.
    int32_t SummonAetherCost(int32_t ActID) const;
    void ShowAllSummonActive();
    // A time-sand reset takes skills 33 and 148 away: the actives menu's time-sand button and
    // the sixth party icon stay hidden until the menu is drawn again.
    void HideResetButtons();
    void ShowOneSummonActive(int32_t ActID);
    void SummonAutoSet(int32_t ActID);
    // Once per tick for ActID 2..14 while star weapon 13 is owned: fires a switched-on active that
    // is not running when the Aether covers it and someone is at the device.
    void SummonAutoUse(int32_t ActID);
    void ShowAether();

    // Blue magic (blue_magic.cpp).
    static std::string_view BlueMagicName(int32_t ID);
    double BlueMagicLvUpCost(int32_t ID) const;
    // The highest id whose auto button is shown and used: 3, 1, or -1 for none.
    int32_t BlueMagicAutoMax() const;
    void BuildAllBlueMagicList();
    void BuildOneBlueMagicList(int32_t ID);
    void ShowAllBlueMagicList();
    void ShowOneBlueMagicList(int32_t ID);
    Refusal BlueMagicLvUp(int32_t ID);
    Refusal BlueMagicLvUpCheck(int32_t ID) const;
    void BlueMagicAutoSet(int32_t ID);
    void BlueMagicLvUpAuto(int32_t ID);
    // Once per tick in the growth step while `自动化` is above 12.
    void BlueMagicLvUpAutoAll();

private:
    void ShowHeldCurrencies();
    void ShowPartyActiveIcons();
    bool helpTopicsRegistered_ = false;
};

}  // namespace tq
