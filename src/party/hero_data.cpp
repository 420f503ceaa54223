/*
 * Supplies boss statistics for the recorded difficulty and run, and registers the boss tutorials
 * as help topics.
 */
#include "party/hero_data.h"

#include "combat/boss_table.h"
#include "combat/boss_tutorials.h"
#include "core/help.h"

namespace tq {

BossTuple HeroData::Boss能力(int64_t ID) const {
    const GameData& d = gameData;
    return BossAbilities(ID, d.Hard, d.Round);
}

void HeroData::RegisterHelpTopics() {
    if (helpTopicsRegistered_) return;
    for (const BossTutorialText& t : kBossTutorialTexts) {
        const std::string_view text = t.text;
        // The callback holds only a view of the text, so the tutorial table must outlive it.
        help.RegisterTopic(std::string(t.routine),
                           [&help = help, text] { help.GetTeach(std::string(text)); });
    }
    helpTopicsRegistered_ = true;
}

}  // namespace tq
