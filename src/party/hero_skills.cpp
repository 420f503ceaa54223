// Hero skills: the price of each hero's next level of its nine skills, buying it, and the panel
// that lists them for the hero of the open job panel.
#include <algorithm>
#include <string>

#include "core/help.h"
#include "core/main_counters.h"
#include "party/hero_data.h"
#include "party/hero_skill_table.h"
#include "stats/jobs.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

// Turns the shown hero's skill levels into prices, purchases and panel rows. One price lookup over
// the band table serves the purchase check, the payment and the display, so the panel quotes the
// amount that is charged. The hero comes from ShowHeroID, which has to be set before the panel is
// shown or a level is bought. A purchase pays, raises the level, then redraws the panel from the
// new state.
bool ValidSkill(int32_t SkillID) { return SkillID >= 0 && SkillID <= HeroData::HeroSkillMax; }
bool ValidHero(int32_t HeroID) { return HeroID >= 1 && HeroID <= UI::HeroMax; }

// Index into a band's three factors: hero 8 gives 0, hero 9 gives 1, hero 17 gives 2.
size_t HeroGroup(int32_t HeroID) { return HeroID <= 8 ? 0 : HeroID <= 16 ? 1 : 2; }

// Rows are offered by YabouLv[0] alone, so the panel lists the same rows for every hero.
bool Offered(const GameData& d, int32_t SkillID) {
    // Strictly above: row 5 has threshold 3, so it first appears at 4, while -1 lets a row through
    // at 0.
    return d.YabouLv[0] > kHeroSkillOfferedAbove[static_cast<size_t>(SkillID)];
}

}  // namespace

std::string_view HeroData::HeroSkillName(int32_t ID) { return HeroSkillNameOf(ID); }

// Finds the band holding the current level L, which prices the step from L to L + 1. Hero 20 with
// skill 0 at level 12 falls in band 10..19: 50 + 2 x 50 = 150, doubled for its group to 300. An
// empty price, amount 0, stands for bad IDs, a locked band and a finished skill alike.
CurrencyPrice HeroData::HeroSkillLvUpCost(int32_t HeroID, int32_t SkillID) const {
    if (!ValidHero(HeroID) || !ValidSkill(SkillID)) return {};
    const GameData& d = gameData;
    const int32_t L = d.HeroSkill[static_cast<size_t>(HeroID)][static_cast<size_t>(SkillID)];
    for (const HeroSkillBand& b : HeroSkillBands()) {
        if (b.skill != SkillID || L < b.first || L > b.last) continue;
        if (d.YabouLv[0] < b.needY) return {};
        if (b.needZodiac8 && d.ZodiacLv[8] < 10) return {};
        const int64_t price = b.start + static_cast<int64_t>(L - b.first) * b.step;
        return {price * b.times[HeroGroup(HeroID)], b.code};
    }
    // No band holds the level, as with skill 4 at level 5, whose only band ends at 4.
    return {};
}

Refusal HeroData::HeroSkillLvUpCheck(int32_t SkillID) const {
    const int32_t H = ShowHeroID;
    const GameData& d = gameData;
    return currency::PayRefusal(d, HeroSkillLvUpCost(H, SkillID), currency::Accepts::AnyCurrency,
                                d.HeroSkill[static_cast<size_t>(H)][static_cast<size_t>(SkillID)]);
}

Refusal HeroData::HeroSkillLvUp(int32_t SkillID) {
    if (auto r = HeroSkillLvUpCheck(SkillID); !r.empty()) return r;
    const int32_t H = ShowHeroID;
    // Read before the level rises, since the same call afterwards would give the following level's
    // price.
    const CurrencyPrice price = HeroSkillLvUpCost(H, SkillID);
    GameData& d = gameData;
    currency::Pay(d, price, currency::Accepts::AnyCurrency);
    ++d.HeroSkill[static_cast<size_t>(H)][static_cast<size_t>(SkillID)];
    MainStats& main = mainStats;
    main.HeroNeedRefresh = true;
    // The row, and the holdings line above the rows.
    ShowAllHeroSkillList();
    main.JobInfOpen(H);
    // The hero's row: skill 0 changes its price and brings the auto switch.
    if (d.HeroLv[static_cast<size_t>(H)] > 0) ShowOneHeroList(H);
    mainCounters.英雄技能含人量();
    return {};
}

void HeroData::BuildAllHeroSkillList() {
    for (int32_t id = 0; id <= HeroSkillMax; ++id) BuildOneHeroSkillList(id);
}

void HeroData::BuildOneHeroSkillList(int32_t ID) {
    if (!ValidSkill(ID)) return;
    HeroSkillScreen::Row& row = skillScreen.rows[static_cast<size_t>(ID)];
    row = {};
    row.名字 = std::string(HeroSkillName(ID));
}

void HeroData::ShowAllHeroSkillList() {
    const GameData& d = gameData;
    // Must be set before the loop, because ShowOneHeroSkillList leaves the texts of a hidden panel
    // alone.
    skillScreen.visible = true;
    skillScreen.heroID = ShowHeroID;
    skillScreen.jobName = ValidHero(ShowHeroID) ? HeroJob(ShowHeroID) : "";
    // The currencies the listed prices ask for, each once, in the order of the codes.
    std::array<bool, 11> stones{};
    std::array<bool, 3> rare{};
    for (int32_t id = 0; id <= HeroSkillMax; ++id) {
        HeroSkillScreen::Row& row = skillScreen.rows[static_cast<size_t>(id)];
        row.offered = Offered(d, id);
        if (!row.offered) continue;
        ShowOneHeroSkillList(id);
        const CurrencyPrice price = HeroSkillLvUpCost(ShowHeroID, id);
        if (price.amount == 0) continue;
        if (price.code >= 0 && price.code <= 10) stones[static_cast<size_t>(price.code)] = true;
        // The rare item codes sit just above 1000, so subtracting it gives the small indices 1 and
        // 2 that the last loop turns back into codes.
        if (price.code == currency::k奥利哈康 || price.code == currency::k小徽章) rare[static_cast<size_t>(price.code - 1000)] = true;
    }
    std::string& h = skillScreen.holdings;
    h.clear();
    auto add = [&](int32_t code) {
        if (!h.empty()) h += "  ";
        h += currency::CurrencyName(code);
        h += currency::Sprite(code);
        h += ' ';
        h += help.ShowNum(currency::Held(d, code));
    };
    for (int32_t code = 0; code <= 10; ++code)
        if (stones[static_cast<size_t>(code)]) add(code);
    for (int32_t item : {1, 2})
        if (rare[static_cast<size_t>(item)]) add(1000 + item);
}

void HeroData::ShowOneHeroSkillList(int32_t SkillID) {
    if (!ValidSkill(SkillID)) return;
    HeroSkillScreen::Row& row = skillScreen.rows[static_cast<size_t>(SkillID)];
    // Set even while the panel is hidden; level, price and colour wait until it is visible.
    row.offered = true;
    if (!skillScreen.visible) return;
    const GameData& d = gameData;
    const int32_t level =
        ValidHero(ShowHeroID) ? d.HeroSkill[static_cast<size_t>(ShowHeroID)][static_cast<size_t>(SkillID)] : 0;
    row.Lv = "Lv" + std::to_string(level);
    const CurrencyPrice price = HeroSkillLvUpCost(ShowHeroID, SkillID);
    row.Cost = price.amount == 0 ? "Max" : currency::PriceText(help, price);
    // Tested ahead of the holdings, since a zero amount would pass that comparison and turn the
    // row white.
    if (price.amount == 0 && level > 0) {
        row.CostColor = UI::Green;
    } else if (static_cast<double>(price.amount) <= currency::Held(d, price.code)) {
        row.CostColor = UI::White;
        if (level == 0 && price.amount == 0) row.Cost = "Lock";
    } else {
        row.CostColor = UI::Red;
    }
}

bool HeroData::HeroSkillRowOnScreen(int32_t SkillID) const {
    // The offered flag outlives the panel being hidden, so visibility is checked too, and the ID
    // is checked before it indexes rows.
    return skillScreen.visible && ValidSkill(SkillID) && skillScreen.rows[static_cast<size_t>(SkillID)].offered;
}

}  // namespace tq
