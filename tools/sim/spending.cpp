#include "spending.h"

#include "core/currency.h"

namespace tq::sim {

double HeldOf(const GameData& d, int32_t code) {
    switch (code) {
        case kExpCode: return d.Exp;
        case kLeaderCode: return d.Leader;
        case kAetherCode: return d.Aether;
        default: return currency::Held(d, code);
    }
}

int CurrencyIndex(int32_t code) {
    for (size_t i = 0; i < kCurrencies.size(); ++i)
        if (kCurrencies[i].code == code) return static_cast<int>(i);
    return -1;
}

Amounts HeldNow(const GameData& d) {
    Amounts held{};
    for (size_t i = 0; i < kCurrencies.size(); ++i) held[i] = HeldOf(d, kCurrencies[i].code);
    return held;
}

void Spending::After(const GameData& d) {
    const Amounts now = HeldNow(d);
    // A purchase only pays; a rise across it (a hero's unlock paying out) is not spending.
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] < before_[i]) total_[i] += before_[i] - now[i];
}

}  // namespace tq::sim
