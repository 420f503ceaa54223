#pragma once
#include <array>
#include <cstdint>

namespace tq {

// The authored part of one boss level: its hit and its picture index in BossImg.
struct AuthoredBossLevel {
    double ATK;
    int32_t IMG;
};

// Index = level - 1. Authored content; see the files that define them for the derivation.
extern const std::array<AuthoredBossLevel, 500> kNormalBossAuthored;
extern const std::array<AuthoredBossLevel, 450> kHardBossAuthored;

// The parallel tables of the Hard ladder, index = level - 1; ATK and IMG are the columns of
// kHardBossAuthored.
namespace hard_boss {
inline constexpr int64_t kLevels = 450;
extern const std::array<float, 450> Speed;
extern const std::array<double, 450> MHP;
extern const std::array<int32_t, 450> Death;
extern const std::array<int32_t, 450> AtkMode;
extern const std::array<int32_t, 450> Range;
}  // namespace hard_boss

}  // namespace tq
