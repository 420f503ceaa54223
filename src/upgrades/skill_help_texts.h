#pragma once
#include <string_view>

namespace tq {

// The authored description of what skill ID does (skill_help_texts.cpp); empty outside 0..208.
std::string_view SkillHelpText(int ID);
// For the skills that bring heroes: the line about the level they start at; empty otherwise.
std::string_view SkillHelpUnlockNote(int ID);

}  // namespace tq
