// The help topic of every skill, opened by tapping its row: the skill's name and level, then what
// it does.
#include <string>

#include "core/help.h"
#include "upgrades/skill_data.h"
#include "upgrades/skill_help_texts.h"
#include "upgrades/skill_prices.h"

namespace tq {

void SkillData::RegisterHelpTopics() {
    if (helpTopicsRegistered_) return;
    for (int32_t id = 0; id <= UI::SkillMax; ++id) {
        const std::string name(SkillName(id).name);
        ui.help->RegisterTopic(name + "help", [this, id, name] {
            const int32_t level = SkillLevel(*ui.gameData, id);
            ui.help->GetHelp("【" + name + "】 Lv" + std::to_string(level) + "\n" +
                             std::string(SkillHelpText(id)));
        });
    }
    helpTopicsRegistered_ = true;
}

}  // namespace tq
