// Game::Apply: each command goes to its subsystem's rule (game/rules/).
#include <string>

#include "core/command_text.h"
#include "game/game.h"
#include "game/rules/artifacts_rules.h"
#include "game/rules/battle_rules.h"
#include "game/rules/hero_skills_rules.h"
#include "game/rules/heroes_rules.h"
#include "game/rules/main_screen_rules.h"
#include "game/rules/message_surface_rules.h"
#include "game/rules/online_rules.h"
#include "game/rules/prestige_rules.h"
#include "game/rules/quiz_rules.h"
#include "game/rules/save_text_rules.h"
#include "game/rules/settings_rules.h"
#include "game/rules/skills_rules.h"
#include "game/rules/summons_rules.h"
#include "game/rules/system_rules.h"
#include "game/rules/title_rules.h"
#include "game/rules/treasure_rules.h"
#include "game/rules/trees_rules.h"

namespace tq {

Outcome Game::Apply(const Command& command) {
    const Refusal refusal = std::visit([this](const auto& c) { return rules::Rule(*this, this, c); }, command);
    // What the command's rules marked is redrawn before anything reads the screens again.
    main.RefreshScreens();
    if (refusal.empty()) {
        ShowWaitingTeachOnMain();  // the press may have closed the last panel
        return {};
    }
    platform.log.Warning("拒绝命令 " + FormatCommand(command) + "：" + refusal.text);
    return {refusal};
}

Outcome Game::Query(const Command& command) const {
    return {std::visit([this](const auto& c) { return rules::Rule(*this, nullptr, c); }, command)};
}

}  // namespace tq
