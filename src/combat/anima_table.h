#pragma once
#include <cstdint>
#include <vector>

namespace tq {

// Which effect a boss attack plays, by the boss's picture.
enum class AttackEffect {
    None, HitL, Hit, Claw, Sword, Lightning, Poison, DarkFireball, Fireball, Rock, Cyclone, Bubble,
    LeafBlade, Snow, Star, Sakura, Music, Sweets
};

AttackEffect AttackEffectOf(int32_t bossPicture);

}  // namespace tq
