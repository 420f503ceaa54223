// The actives menu: the party's active skills with their state, the summon actives with their
// Aether prices, running counts and automatic use, and the Aether bar.
#include <algorithm>
#include <numeric>
#include <string>

#include "combat/summon_actives.h"
#include "combat/party_active_icon.h"
#include "combat/war.h"
#include "core/help.h"
#include "core/main_counters.h"
#include "summons/summon.h"

namespace tq {

namespace {

// Guards the unchecked index in ActiveOf and the per-active arrays; ids run from 0 to
// kSummonActiveCount - 1.
bool ValidActive(int32_t ActID) { return ActID >= 0 && ActID < kSummonActiveCount; }

const SummonActive& ActiveOf(int32_t ActID) { return kSummonActives[static_cast<size_t>(ActID)]; }

}  // namespace

int32_t Summon::SummonAetherCost(int32_t ActID) const {
    return SummonActiveAetherCost(ActID, gameData.Hard);
}

void Summon::ShowAllSummonActive() {
    GameData& d = gameData;
    screen.ReStartButton = d.SkillLv0[33] > 0;
    ShowPartyActiveIcons();
    SummonAutoNow = std::accumulate(d.SummonAuto.begin(), d.SummonAuto.end(), 0);
    SummonAutoMax = d.UrsaMajorLv[13] >= 8 ? 2 : 1;
    if (SummonAutoNow > SummonAutoMax) {
        std::fill(d.SummonAuto.begin(), d.SummonAuto.end(), 0);
        SummonAutoNow = 0;  // so that the toggles show again at once
    }
    for (int32_t act = 0; act < kSummonActiveCount; ++act) {
        SummonScreen::SummonIcon& icon = screen.ActiveSummon[static_cast<size_t>(act)];
        icon.visible = d.SummonLv[static_cast<size_t>(ActiveOf(act).summon)] >= 1;
        if (icon.visible) ShowOneSummonActive(act);
    }
}

void Summon::HideResetButtons() {
    screen.ReStartButton = false;
    screen.ActiveSkillIcon[5].visible = false;
}

void Summon::ShowOneSummonActive(int32_t ActID) {
    if (!ValidActive(ActID)) return;
    const GameData& d = gameData;
    const SummonActive& a = ActiveOf(ActID);
    SummonScreen::SummonIcon& icon = screen.ActiveSummon[static_cast<size_t>(ActID)];
    const int32_t price = SummonAetherCost(ActID);
    icon.名字 = std::string(a.name);
    icon.Img = a.cutIn;
    icon.text = "<sprite name=Ae>" + std::to_string(price);
    icon.G = !(d.Aether >= price && price > 0);
    icon.autoVisible = false;
    if (ActID < kFirstTimedSummonActive) return;
    const int32_t running = war.ActiveSummonSk[static_cast<size_t>(ActID)];
    if (running > 0) icon.text = std::to_string(running) + "s";
    const bool on = d.SummonAuto[static_cast<size_t>(ActID)] >= 1;
    if (d.UrsaMajorLv[13] >= 1) {
        icon.autoVisible = SummonAutoNow < SummonAutoMax || on;
        icon.autoOn = on;
    }
}

void Summon::ShowPartyActiveIcons() {
    const GameData& d = gameData;
    for (int32_t k = 0; k < 6; ++k) {
        SummonScreen::SkillIcon& icon = screen.ActiveSkillIcon[static_cast<size_t>(k)];
        // The sixth, the cooldown reset, comes with skill 148.
        icon.visible = k < 5 || SkillLv(gameData, 148) >= 1;
        PartyActiveIcon(d, war, k).WriteTo(icon);
    }
}

void Summon::SummonAutoSet(int32_t ActID) {
    if (!ValidActive(ActID)) return;
    int32_t& on = gameData.SummonAuto[static_cast<size_t>(ActID)];
    on = on == 0 ? 1 : 0;
    screen.ActiveSummon[static_cast<size_t>(ActID)].autoOn = on == 1;
    ShowAllSummonActive();
}

void Summon::SummonAutoUse(int32_t ActID) {
    if (!ValidActive(ActID)) return;
    const GameData& d = gameData;
    if (d.SummonAuto[static_cast<size_t>(ActID)] < 1) return;
    if (mainCounters.含人量 <= 0) return;
    if (war.ActiveSummonSk[static_cast<size_t>(ActID)] > 0) return;
    // An active without a price (a difficulty the table does not know) would only count as an
    // invalid press every tick, which in the end empties the Aether.
    const int32_t price = SummonAetherCost(ActID);
    if (price < 1 || d.Aether < price) return;
    war.UseSummonSkill(ActID);
}

void Summon::ShowAether() {
    const double aether = gameData.Aether;
    screen.AetherTxt = "以太<sprite name=Ae> " + help.ShowNumSmall(aether) + " / " + help.ShowNum(AetherMax);
    screen.AetherSlider = AetherMax > 0 ? static_cast<float>(std::clamp(aether / AetherMax, 0.0, 1.0)) : 0.0f;
}

}  // namespace tq
