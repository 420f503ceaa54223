// The summon list: which summons are listed, their level and price texts, the page-turn layer,
// and buying a level with Ambition, tome stones or rare items.
#include <string>

#include "core/currency.h"
#include "core/help.h"
#include "stats/main_stats.h"
#include "summons/summon.h"
#include "summons/summon_table.h"

namespace tq {

namespace {

// Id 0 is excluded because slot 0 of kSummons serves as the fallback entry in SummonName.
bool Valid(int32_t ID) { return ID >= 1 && ID <= kSummonCount; }

// The picture tag of a currency: tome stones and Ambition by index, the rare items by name.
std::string CurrencySprite(int32_t code) {
    // Codes above 1000 carry the rare item's number as an offset: 1002 becomes the sprite Sp2,
    // while code 5 becomes sprite index 5.
    if (code > 1000) return "<sprite name=Sp" + std::to_string(code - 1000) + ">";
    return "<sprite index=" + std::to_string(code) + ">";
}

}  // namespace

Summon::NameOf Summon::SummonName(int32_t ID) {
    const SummonEntry& e = kSummons[Valid(ID) ? static_cast<size_t>(ID) : 0];
    return {e.name, e.description, e.picture};
}

bool Summon::SummonAvailable(int32_t ID) const {
    if (!Valid(ID)) return false;
    const GameData& d = gameData;
    const SummonEntry& e = kSummons[static_cast<size_t>(ID)];
    // The route decides what `need` is compared with. A Card summon ignores it and is listed only
    // once its level is above 0.
    switch (e.route) {
        case SummonRoute::BossMaxLv: return d.BossMaxLv >= e.need;
        case SummonRoute::交涉: return d.YabouLv[15] >= e.need;
        case SummonRoute::Card: return d.SummonLv[static_cast<size_t>(ID)] > 0;
        case SummonRoute::Never: return false;
    }
    return false;
}

SummonPrice Summon::SummonLvUpCost(int32_t ID) const { return SummonPriceOf(gameData, ID); }

void Summon::SummonPage(int32_t Page) {
    if (Page < 0 || Page > 2) return;
    // NowPage persists until the next valid call, so later redraws of the list keep the chosen
    // layer.
    NowPage = Page;
    ShowAllSummonList();
}

void Summon::BuildAllSummonList() {
    for (const int32_t id : kSummonListOrder) {
        SummonScreen::Entry& e = screen.SummonGrid[static_cast<size_t>(id)];
        const NameOf n = SummonName(id);
        // Resets the entry, including its visibility and price, so a rebuild must be followed by
        // ShowAllSummonList.
        e = {};
        e.名字 = std::string(n.name);
        e.技能 = std::string(n.description);
        e.Img = n.picture;
    }
    SummonIsBuild = true;
}

void Summon::ShowAllSummonList() {
    // Names and pictures are filled on the first draw only; later draws change just visibility,
    // level and price.
    if (!SummonIsBuild) BuildAllSummonList();
    const GameData& d = gameData;
    screen.翻页层 = d.YabouLv[15] >= kPageTurn交涉;
    for (const int32_t id : kSummonListOrder) {
        SummonScreen::Entry& e = screen.SummonGrid[static_cast<size_t>(id)];
        // Hidden first, so that both `continue` paths below leave the entry off the list.
        e.visible = false;
        if (!SummonAvailable(id)) continue;
        const int32_t page = kSummons[static_cast<size_t>(id)].page;
        // Layer 0 filters nothing, and an entry whose page is neither 1 nor 2 appears on every
        // layer. With NowPage 2, a page 1 entry is skipped.
        if ((page == 1 && NowPage == 2) || (page == 2 && NowPage == 1)) continue;
        e.visible = true;
        ShowOneSummonList(id);
    }
    // Has to follow the loop, because it reads the visible flags just set.
    ShowHeldCurrencies();
}

void Summon::ShowOneSummonList(int32_t ID) {
    if (!Valid(ID)) return;
    const GameData& d = gameData;
    SummonScreen::Entry& e = screen.SummonGrid[static_cast<size_t>(ID)];
    e.Lv = "Lv" + std::to_string(d.SummonLv[static_cast<size_t>(ID)]);
    const SummonPrice p = SummonLvUpCost(ID);
    // A price of 0 means no further level is for sale, so the currency is not looked at.
    if (p.price == 0) {
        e.Cost = "Max";
        e.CostColor = UI::Green;
        return;
    }
    const double price = static_cast<double>(p.price);
    e.Cost = CurrencySprite(p.currency) + help.ShowNum(price);
    e.CostColor = HeldAmount(d, p.currency) >= price ? UI::White : UI::Red;
}

// Authored: the page shows, above the list, what the player holds of each currency that a listed
// summon's next level is priced in (the design's currency bar belongs to the artifact screen).
void Summon::ShowHeldCurrencies() {
    const GameData& d = gameData;
    // used is indexed by currency codes 0 to 10. rare is indexed by code minus 1000, so its slot 0
    // stays unused.
    bool used[11] = {};
    bool rare[3] = {};
    for (const int32_t id : kSummonListOrder) {
        if (!screen.SummonGrid[static_cast<size_t>(id)].visible) continue;
        const SummonPrice p = SummonLvUpCost(id);
        // A summon with no next level contributes no currency to the bar.
        if (p.price == 0) continue;
        if (p.currency >= 0 && p.currency <= 10) used[p.currency] = true;
        if (p.currency == 1001 || p.currency == 1002) rare[p.currency - 1000] = true;
    }
    std::string t;
    auto add = [&](int32_t code) {
        if (!t.empty()) t += "  ";
        t += CurrencySprite(code) + help.ShowNum(HeldAmount(d, code));
    };
    // Collecting flags first shows each currency once, in code order rather than list order: two
    // summons priced in code 3 and one in 1001 give code 3, then 1001.
    for (int32_t code = 0; code <= 10; ++code)
        if (used[code]) add(code);
    for (int32_t k = 1; k <= 2; ++k)
        if (rare[k]) add(1000 + k);
    screen.持有Txt = std::move(t);
}

Refusal Summon::SummonLvUpCheck(int32_t ID) const {
    // Keeps an unknown id from reaching the SummonLv index below.
    if (!Valid(ID)) return RefusalCode::OutOfRange;
    const SummonPrice p = SummonLvUpCost(ID);
    const GameData& d = gameData;
    return currency::PayRefusal(d, {p.price, p.currency}, currency::Accepts::AnyCurrency,
                                d.SummonLv[static_cast<size_t>(ID)]);
}

Refusal Summon::SummonLvUp(int32_t ID) {
    if (auto r = SummonLvUpCheck(ID); !r.empty()) return r;
    // Taken before the level rises, so that the payment matches the price that SummonLvUpCheck
    // just tested.
    const SummonPrice p = SummonLvUpCost(ID);
    GameData& d = gameData;
    currency::Pay(d, {p.price, p.currency}, currency::Accepts::AnyCurrency);
    ++d.SummonLv[static_cast<size_t>(ID)];
    mainStats.HeroNeedRefresh = true;
    ShowOneSummonList(ID);
    // The payment changed a held amount, and the new level may have another currency or no price
    // at all, so the bar is rebuilt as well as the entry.
    ShowHeldCurrencies();
    return {};
}

}  // namespace tq
