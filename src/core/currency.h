#pragma once
// The currencies of artifacts, special artifacts, hero skills and summons: a price is an amount
// and a currency code, 0 Yabou (Ambition), 1..7 the tome-stone kinds (GameData::TomeStone, which
// has room for kinds up to 10), 1001 and 1002 the rare items 1 and 2 (GameData::RareItem).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "core/refusal.h"

namespace tq {

class Help;

struct CurrencyPrice {
    int64_t amount = 0;  // 0: nothing to buy at this level (maximal, or locked)
    int32_t code = 0;
    bool operator==(const CurrencyPrice&) const = default;
};

namespace currency {

inline constexpr int32_t kYabou = 0;
inline constexpr int32_t k奥利哈康 = 1001;
inline constexpr int32_t k小徽章 = 1002;

// The currency's name: "野望", the tome-stone kinds "哲学" .. "传承", "奥利哈康", "小徽章"; empty
// for a code that names no currency.
std::string_view CurrencyName(int32_t code);
// Its inline picture: "<sprite index=N>" up to code 10, "<sprite name=Sp1>" and "<sprite
// name=Sp2>" for the rare items; empty for a code that names no currency.
std::string_view Sprite(int32_t code);

// Which codes a purchase may be paid in: the ordinary artifacts never take Ambition.
enum class Accepts { StonesAndRareItems, AnyCurrency };

// How much is held of currency `code`; 0 for a code that names no currency.
double Held(const GameData& d, int32_t code);
// Pays `price` when it names an accepted currency and enough of it is held, and says whether it
// did; otherwise nothing changes.
bool Pay(GameData& d, CurrencyPrice price, Accepts accepts);
// Why Pay would not pay: no price at this `level` (locked at 0, maximal above), a currency the
// purchase does not take, or not enough held. Empty when it would.
Refusal PayRefusal(const GameData& d, CurrencyPrice price, Accepts accepts, int64_t level);
// The price as a list row shows it: "<sprite index=N>" (codes up to 10) or "<sprite name=SpN>"
// (rare item N, codes above 1000) followed by the formatted amount.
std::string PriceText(const Help& help, CurrencyPrice price);

}  // namespace currency
}  // namespace tq
