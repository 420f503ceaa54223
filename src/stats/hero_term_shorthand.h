#pragma once
#include "stats/hero_stat_tables.h"

// Short effect names for the hero stat tables, so that each row reads like the design's table.
// Included only by the table files.
namespace tq::stats::shorthand {

constexpr Eff AtkB(double v) { return {hs::AtkBase, v}; }    // ATK base
constexpr Eff MhpB(double v) { return {hs::MhpBase, v}; }    // MHP base
constexpr Eff Atk(double v) { return {hs::AtkSK, v}; }       // skill zone ATK %
constexpr Eff Mhp(double v) { return {hs::MhpSK, v}; }       // skill zone MHP %
constexpr Eff J(double v) { return {hs::AtkY, v}; }          // Ambition zone ATK %
constexpr Eff K(double v) { return {hs::MhpY, v}; }          // Ambition zone MHP %
constexpr Eff XA(double v) { return {hs::AtkEx, v}; }        // extra zone ATK %
constexpr Eff XM(double v) { return {hs::MhpEx, v}; }        // extra zone MHP %
constexpr Eff RdA(double v) { return {hs::AtkRD, v}; }       // Road zone ATK %
constexpr Eff RdM(double v) { return {hs::MhpRD, v}; }       // Road zone MHP %
constexpr Eff Crit(double v) { return {hs::Crit, v}; }       // critical rate
constexpr Eff CritDmg(double v) { return {hs::CritDmg, v}; } // critical damage
constexpr Eff Eva(double v) { return {hs::Evasion, v}; }     // evasion
constexpr Eff Heal(double v) { return {hs::Healed, v}; }     // heal received
constexpr Eff AddAt(double v) { return {hs::AddAt, v}; }     // pursuit I
constexpr Eff AddAt3(double v) { return {hs::AddAt3, v}; }   // pursuit III
constexpr Eff Counter(double v) { return {hs::Counter, v}; } // counter
constexpr Eff Def(double v) { return {hs::DefCoef, v}; }     // defence coefficient
constexpr Eff DF1(double v) { return {hs::DefF1, v}; }       // defence factor 1
constexpr Eff DF2(double v) { return {hs::DefF2, v}; }       // defence factor 2
constexpr Eff DF3(double v) { return {hs::DefF3, v}; }       // defence factor 3
constexpr Eff High(double v) { return {hs::HighMax, v}; }    // high-spirits cap
constexpr Eff Phantom(double v) { return {hs::Phantom, v}; } // phantom keep

constexpr Term CritTo10(Lv src) { return stats::CritTo10(src, hs::Crit, hs::CritDmg); }

}  // namespace tq::stats::shorthand
