/*
 * Defines the description lookup from which the help topics compose their bodies.
 */
#include "upgrades/skill_help_texts.h"

namespace tq {

std::string_view SkillHelpText(int) { return {}; }

}  // namespace tq
