// Tome stones: the currency header of the artifact page (and of the summon page, which shows
// the same bar), the stock list of every currency, and the exchange of 100 stones of one kind for
// one of the next.
#include <algorithm>
#include <limits>

#include "core/help.h"
#include "core/main_screen.h"
#include "upgrades/tactics.h"

namespace tq {

namespace {

constexpr int32_t kKinds = 7;
constexpr int32_t kExchangeRate = 100;
// The YabouLv[0] from which the exchange of kind 1, 2, 3, 4 is offered.
constexpr int32_t kExchangeFromY[5] = {0, 10, 15, 27, 38};

// The header shows the three or four kinds that matter at this stage and drops the older ones.
bool InHeader(const GameData& d, int32_t kind) {
    const int64_t n = d.BossMaxLv, h = d.BossMaxLvHard;
    switch (kind) {
        case 1: return n <= 250;
        case 2: return n >= 41 && n <= 400;
        case 3: return n > 100 && h <= 150;
        case 4: return n > 250 && h <= 350;
        case 5: return n > 400;
        case 6: return h > 150;
        case 7: return h > 350;
        default: return false;
    }
}

// The stage from which the stock list shows a kind.
bool InStock(const GameData& d, int32_t kind) {
    const int64_t n = d.BossMaxLv, h = d.BossMaxLvHard;
    switch (kind) {
        case 1: return true;
        case 2: return n > 40;
        case 3: return n > 100;
        case 4: return n > 250;
        case 5: return n > 400;
        case 6: return h > 150;
        case 7: return h > 350;
        default: return false;
    }
}

// "哲学<sprite index=1> " and the formatted amount.
std::string StockText(const Help& help, int32_t code, double amount) {
    std::string text(currency::CurrencyName(code));
    text += currency::Sprite(code);
    text += ' ';
    text += help.ShowNum(amount);
    return text;
}

}  // namespace

void Tactics::ShowTomeStone() {
    const int page = mainScreen.openPage;
    const bool onScreen = page == 3 || page == 4;
    if (onScreen) {
        const GameData& d = gameData;
        std::string& header = artifactScreen.TomeStoneTxt;
        header.clear();
        for (int32_t kind = 1; kind <= kKinds; ++kind) {
            if (!InHeader(d, kind)) continue;
            header += ' ';
            header += StockText(help, kind, static_cast<double>(d.TomeStone[static_cast<size_t>(kind)]));
        }
    }
    if (artifactScreen.stoneListOpen) ShowStockList();
}

void Tactics::ShowStockList() {
    const GameData& d = gameData;
    auto& stones = artifactScreen.stones;
    stones[0] = {true, StockText(help, currency::kYabou, d.Yabou)};
    for (int32_t kind = 1; kind <= kKinds; ++kind) {
        ArtifactScreen::StockEntry& e = stones[static_cast<size_t>(kind)];
        e.visible = InStock(d, kind);
        if (e.visible) e.text = StockText(help, kind, static_cast<double>(d.TomeStone[static_cast<size_t>(kind)]));
    }
    // The rare items as plain counts, once the treasure of the second box tier brings them.
    const int32_t treasureII = d.YabouLv[21];
    for (int32_t item : {1, 2}) {
        ArtifactScreen::StockEntry& e = artifactScreen.rareItems[static_cast<size_t>(item)];
        e.visible = item == 1 ? treasureII > 0 : treasureII >= 3;
        if (!e.visible) continue;
        const int32_t code = 1000 + item;
        e.text = std::string(currency::CurrencyName(code)) + std::string(currency::Sprite(code)) + " " +
                 std::to_string(d.RareItem[static_cast<size_t>(item)]);
    }
}

void Tactics::StoneListMenuOpen() {
    artifactScreen.stoneListOpen = !artifactScreen.stoneListOpen;
    if (artifactScreen.stoneListOpen) ShowStockList();
}

void Tactics::ShowExchangeGroups() {
    const int32_t Y = gameData.YabouLv[0];
    for (size_t type = 1; type < artifactScreen.exchangeVisible.size(); ++type)
        artifactScreen.exchangeVisible[type] = Y >= kExchangeFromY[type];
}

bool Tactics::StoneListOnScreen() const {
    return ArtifactPageOpen() && artifactScreen.stoneListOpen && !artifactScreen.dropDownOpen;
}

Refusal Tactics::TomeStoneChangeCheck(int32_t Type, int32_t Times) const {
    // A kind whose next kind exists, and a positive count (a negative one would mint stones).
    if (Type < 1 || Type >= kKinds || Times < 1) return RefusalCode::OutOfRange;
    const GameData& d = gameData;
    if (d.TomeStone[static_cast<size_t>(Type)] < static_cast<int64_t>(kExchangeRate) * Times)
        return RefusalCode::NotAffordable;
    // The next kind stops at the largest count it can hold.
    if (d.TomeStone[static_cast<size_t>(Type + 1)] == std::numeric_limits<int64_t>::max())
        return RefusalCode::AtMaximum;
    return {};
}

Refusal Tactics::TomeStoneChange(int32_t Type, int32_t Times) {
    if (auto r = TomeStoneChangeCheck(Type, Times); !r.empty()) return r;
    GameData& d = gameData;
    int64_t& from = d.TomeStone[static_cast<size_t>(Type)];
    int64_t& to = d.TomeStone[static_cast<size_t>(Type + 1)];
    // The stones that would have gone past the next kind's largest count stay unexchanged.
    const int64_t room = to >= 0 ? std::numeric_limits<int64_t>::max() - to : std::numeric_limits<int64_t>::max();
    const int64_t exchanged = std::min<int64_t>(Times, room);
    from -= static_cast<int64_t>(kExchangeRate) * exchanged;
    to += exchanged;
    ShowTomeStone();
    return {};
}

}  // namespace tq
