// Which presence flags a hero in the party sets, by hero id and by base job.
#include "stats/presence_table.h"

#include <array>

namespace tq::stats {

namespace {

// Built at compile time and indexed directly by hero id, with entry 0 unused. Ids not assigned
// here, such as 3 or 6, keep 0. A hero may set several bits, as 16 does. The size of 41 goes with
// the bound of 40 in HeroPresenceFlags.
constexpr std::array<uint32_t, 41> kByHero = [] {
    std::array<uint32_t, 41> f{};
    f[1] = pf::战士;
    f[2] = pf::盗贼;
    f[5] = pf::黑魔;
    f[7] = pf::白魔;
    f[8] = f[24] = f[40] = pf::武斗家系;
    f[10] = f[26] = pf::干扰;
    f[11] = pf::诗人 | pf::乐理;
    f[12] = pf::龙骑;
    f[13] = pf::附魔 | pf::时魔;
    f[15] = pf::赤魔;
    f[16] = pf::刚毅 | pf::武斗家系;
    f[18] = f[39] = pf::乐理;
    f[21] = pf::干扰 | pf::巫师;
    f[22] = f[28] = f[33] = pf::刚毅;
    f[23] = pf::附魔 | pf::牧师;
    f[29] = pf::附魔;
    f[31] = pf::占星 | pf::预言;
    f[32] = pf::乐理 | pf::明星 | pf::武斗家系;
    f[35] = pf::干扰 | pf::猎人;
    f[37] = pf::预言 | pf::贤者;
    f[38] = pf::附魔 | pf::圣歌;
    return f;
}();

}  // namespace

uint32_t HeroPresenceFlags(int32_t heroId) {
    return heroId >= 0 && heroId <= 40 ? kByHero[static_cast<size_t>(heroId)] : 0;
}

// Table rows test these bits: S1(75) in the front and middle rows gives 80 ATK per level with 战士系,
// 40 without.
uint32_t BaseJobPresenceFlags(int32_t baseJob) {
    switch (baseJob) {
        case 1: return pf::战士系;
        case 2: return pf::盗贼系;
        case 4: return pf::枪兵系;
        default: return 0;
    }
}

}  // namespace tq::stats
