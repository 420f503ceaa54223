#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/registry.h"
#include "stats/treasure_effects.h"
#include "treasure/treasure_item.h"
#include "treasure/treasure_manager.h"
#include "treasure/treasure_screen.h"

namespace tq {

// The picture of a treasure: TreasureImg for ids 0..33, TreasureImg1000 (id - 1000) above.
TreasurePicture TreasurePictureOf(int32_t id);

// Treasure boxes, their offers and the owned treasure list, over the catalogue. The stat
// computation reads the treasures' levels and values through TreasureEffects.
class Treasure final : public stats::TreasureEffects {
public:
    // What the boxes and the list reach: the record, the messages, the log, the hero refresh
    // flag, the presence meter, the main screen's tabs and the refresh marks.
    Treasure(GameData& gameData, Help& help, platform::Platform& platform, MainStats& mainStats,
             MainCounters& mainCounters, MainScreen& mainScreen, ScreenRefresh& screenRefresh)
        : gameData(gameData),
          help(help),
          platform(platform),
          mainStats(mainStats),
          mainCounters(mainCounters),
          mainScreen(mainScreen),
          screenRefresh(screenRefresh) {}
    GameData& gameData;
    Help& help;
    platform::Platform& platform;
    MainStats& mainStats;
    MainCounters& mainCounters;
    MainScreen& mainScreen;
    ScreenRefresh& screenRefresh;

    // Builds the catalogue (which writes a count of 0 for every treasure into the record) and
    // the owned list's entries. Called once the registry is filled, before any load.
    void Start();
    void RegisterHelpTopics();
    // After a save was loaded into the live record: the belief weights follow the loaded star
    // artifacts (the catalogue was built from the record as it stood before the load), and the
    // owned list shows the loaded treasures.
    void OnGameLoaded();

    // The level (owned count) of treasure ID; every subsystem reads treasure levels here.
    int32_t ItemLv(int32_t ID) const override { return treasureManager->GetOwnedCount(ID); }
    // The per-level effect value of base treasure ID (1..8) on the current difficulty, raised
    // by the highest owned tier of its chain; 0 for any other ID, for 1, 2, 3 and 7 on Hard and
    // for a Hard value other than 0 and 1.
    double 宝物效果值(int32_t ID) const override;
    // The information popup of a treasure.
    void TreasureInf(int32_t ID);

    // --- the owned list ---
    void BuildAllTreasureList();
    void BuildOneTreasureList(int32_t ID);
    // Shows the entries of the owned treasures, only the highest owned tier of each chain.
    void ShowAllTreasureList();
    // The owned map without the lower tiers of each chain of which a higher tier is owned.
    static std::map<int32_t, int32_t> GetDisplayTreasureList(const std::map<int32_t, int32_t>& owned);
    // The tactics screen's treasure page: shown and refreshed (ShowAllTreasureList), or hidden.
    void OpenTreasureList();
    void HideTreasureList() { list.visible = false; }

    // --- boxes ---
    void OnTreasureBoxClicked(int32_t boxType);
    void OnSelectTreasure(int32_t index);
    void GetCard();
    void GetRare();
    // The OpenNext toggle.
    void SetOpenNext(bool isOn) { box.openNextOn = isOn; }
    // Leaves the box screen without a prize: nothing is consumed, and the same box shows the
    // same offer when opened again.
    void CloseTreasureBox() { box.visible = false; }
    void AutoOpenAllTreasure(int32_t boxType);
    // Opens `times` regular boxes for the time-sand reset: each takes the first offered
    // treasure; no summon card, no rare item, CardCount unchanged, no summary. Replaces the
    // count of regular boxes held. Returns what the batch yielded (treasure id → count).
    std::map<int32_t, int32_t> ReStartOpenAllTreasure(int32_t times);
    // The summary of an automatic opening.
    void GetAutoOpenList(const std::map<int32_t, int32_t>& gained);
    void CloseAutoOpenList() { summary.visible = false; }

    // The weight W of the summon card on offer for the level of Ambition item 神抽
    // (YabouLv[17]); 0 (no card) when its summon is already unlocked, when the card needs Hard
    // on Normal, and for a level without a card.
    int32_t CardWeightSet() const;
    // The weight of rare item 1 or 2 in this run; 0 for any other index.
    int32_t GetRareWeight(int32_t index) const;
    static std::string GetRareName(int32_t index);

    // Help topics of the boxes.
    void 宝箱help();
    void 稀有掉落help(int32_t ID);

    // The box screen's state.
    int32_t BoxID = 0;
    std::vector<const TreasureItem*> currentOptions;
    int32_t RareNow = 1;
    bool AutoOpen = false;
    bool ReStartOpen = false;
    int32_t AutoOpenGetID = 0;
    std::optional<TreasureManager> treasureManager;

    TreasureBoxScreen box;
    AutoOpenSummary summary;
    TreasureListScreen list;

private:
    struct CardRoll {
        bool offered = false;
        int32_t summon = -1;  // the SummonLv index the card unlocks
    };
    // The summon card roll of an opening (and the recheck when it is taken).
    CardRoll RollCard() const;
    // The rare item on offer in this opening, 0 for none.
    int32_t RollRare() const;
    void ShowOffer(int32_t boxType);
    // Consumes one box of the type being opened.
    void ConsumeBox();
    // After a prize in manual mode: the next box when OpenNext is on, else the screen closes.
    void NextOrClose(bool refreshHeroes);
    void CloseAndRefresh();
    void RaisePresence();
    // A box of a type the record has (0..4).
    bool ValidBoxType(int32_t boxType) const;
};

}  // namespace tq
