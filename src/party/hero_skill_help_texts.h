#pragma once
// What each hero skill does, in the words of its help text (hero_skill_help_texts.cpp).
#include <cstdint>
#include <string_view>

namespace tq {

std::string_view HeroSkillHelpText(int32_t SkillID);  // empty above 8
// What the job trait (hero skill 6) of hero HeroID does; empty outside 1..40.
std::string_view JobTraitHelpText(int32_t HeroID);
// The price note of a skill whose price depends on the hero; empty for the others.
std::string_view HeroSkillPriceNote(int32_t SkillID);

}  // namespace tq
