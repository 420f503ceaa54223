/*
 * Derives an icon's look from learned level, run time and cooldown, tested in that order, so a
 * running skill shows its run time even while a cooldown is left.
 */
#include "combat/party_active_icon.h"

#include "combat/war.h"

namespace tq {

PartyActiveIconLook PartyActiveIcon(const GameData& d, const War& war, int32_t k) {
    PartyActiveIconLook look;
    const auto at = static_cast<size_t>(k);
    // ActiveSkill ends at index 4, so k = 5 must not reach it.
    const int32_t running = k >= 1 && k <= 4 ? war.ActiveSkill[at] : 0;
    const int32_t cooldown = d.ActiveSkillCD[at];
    if (d.SkillLv0[at] < 1) return look;
    if (running > 0) {
        look.color = UI::White;
        look.text = std::to_string(running);
        look.textColor = UI::Black;
    } else if (cooldown > 0) {
        look.text = std::to_string(cooldown);
        look.textColor = UI::White;
    } else {
        look.color = UI::White;
    }
    return look;
}

}  // namespace tq
