#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/game_data.h"

namespace tq::sim {

// The currencies a player holds and spends, in the order the run's CSV lists them.
struct CurrencyColumn {
    std::string_view name;  // the CSV column stem
    int32_t code;           // the price code of core/currency.h; kExpCode, kLeaderCode, kAetherCode beside them
};
inline constexpr int32_t kExpCode = -1;
inline constexpr int32_t kLeaderCode = -2;
inline constexpr int32_t kAetherCode = -3;
inline constexpr std::array<CurrencyColumn, 13> kCurrencies{{
    {"exp", kExpCode},
    {"ambition", 0},
    {"leadership", kLeaderCode},
    {"aether", kAetherCode},
    {"stone1", 1},
    {"stone2", 2},
    {"stone3", 3},
    {"stone4", 4},
    {"stone5", 5},
    {"stone6", 6},
    {"stone7", 7},
    {"rare1", 1001},
    {"rare2", 1002},
}};

// How much of the currency with this code the record holds.
double HeldOf(const GameData& d, int32_t code);
// The index of the currency in kCurrencies; -1 for none.
int CurrencyIndex(int32_t code);

using Amounts = std::array<double, kCurrencies.size()>;
Amounts HeldNow(const GameData& d);

// What a policy paid, per currency: the fall of each holding across the purchases it made.
class Spending {
public:
    void Before(const GameData& d) { before_ = HeldNow(d); }
    void After(const GameData& d);
    const Amounts& Total() const { return total_; }

private:
    Amounts before_{};
    Amounts total_{};
};

}  // namespace tq::sim
