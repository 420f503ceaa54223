#pragma once
// The hero skills' names and price schedules (hero_skill_table.cpp), read by hero_skills.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tq {

// Levels first..last of one skill cost start + (L - first) x step of currency `code`, times the
// factor of the hero's group (heroes 1..8, 9..16, 17..40). A band is locked (no price) while
// YabouLv[0] is below needY, or, with needZodiac8, while ZodiacLv[8] is below 10.
struct HeroSkillBand {
    int8_t skill;
    int16_t first, last;
    int32_t start, step;
    int16_t code;
    int8_t needY;
    bool needZodiac8;
    std::array<int8_t, 3> times;
};
std::span<const HeroSkillBand> HeroSkillBands();
std::string_view HeroSkillNameOf(int32_t ID);

// The YabouLv[0] above which rows 0..8 are offered (-1: always).
inline constexpr std::array<int32_t, 9> kHeroSkillOfferedAbove = {-1, -1, -1, -1, -1, 3, 7, 16, 16};

}  // namespace tq
