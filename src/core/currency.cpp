/*
 * Maps a currency code to its name, its inline picture and the amount held, and checks and takes
 * payments. Ambition is a double in the record, while stones and rare items are integer counts
 * reached through Entry, so code 0 is handled before Entry is asked. Pay runs PayRefusal before it
 * subtracts, so a refused purchase leaves the record unchanged.
 */
#include "core/currency.h"

#include "core/help.h"

namespace tq::currency {

namespace {

constexpr int32_t kLastStoneCode = 10;

// The held entry of a tome-stone or rare-item code, or nullptr (for a const record or not).
template <class Record>
auto Entry(Record& d, int32_t code) -> decltype(&d.TomeStone[0]) {
    // Code 0 is Ambition, so slot 0 is out of reach. The lower bound also stops negative codes
    // before the cast to size_t.
    if (code >= 1 && code <= kLastStoneCode && static_cast<size_t>(code) < d.TomeStone.size())
        return &d.TomeStone[static_cast<size_t>(code)];
    // Code 1002 reads RareItem[2], while 1000 itself ends in nullptr.
    if (code > 1000 && static_cast<size_t>(code - 1000) < d.RareItem.size())
        return &d.RareItem[static_cast<size_t>(code - 1000)];
    return nullptr;
}

constexpr std::string_view kStoneNames[8] = {"野望", "哲学", "神话", "战纪", "诗学", "法典", "禁书", "传承"};

}  // namespace

std::string_view CurrencyName(int32_t code) {
    // Codes 8 to 10 have a picture but no name.
    if (code >= 0 && code <= 7) return kStoneNames[code];
    if (code == k奥利哈康) return "奥利哈康";
    if (code == k小徽章) return "小徽章";
    return {};
}

std::string_view Sprite(int32_t code) {
    static constexpr std::string_view kIndexed[kLastStoneCode + 1] = {
        "<sprite index=0>", "<sprite index=1>", "<sprite index=2>", "<sprite index=3>",
        "<sprite index=4>", "<sprite index=5>", "<sprite index=6>", "<sprite index=7>",
        "<sprite index=8>", "<sprite index=9>", "<sprite index=10>"};
    if (code >= 0 && code <= kLastStoneCode) return kIndexed[code];
    if (code == k奥利哈康) return "<sprite name=Sp1>";
    if (code == k小徽章) return "<sprite name=Sp2>";
    return {};
}

double Held(const GameData& d, int32_t code) {
    if (code == kYabou) return d.Yabou;
    const int64_t* held = Entry(d, code);
    return held ? static_cast<double>(*held) : 0;
}

Refusal PayRefusal(const GameData& d, CurrencyPrice price, Accepts accepts, int64_t level) {
    if (price.amount < 1) return PriceRefusal(0, 0, level);
    if (price.code == kYabou) {
        if (accepts != Accepts::AnyCurrency) return RefusalCode::OutOfRange;
        return d.Yabou < static_cast<double>(price.amount) ? Refusal(RefusalCode::NotAffordable) : Refusal();
    }
    const int64_t* held = Entry(d, price.code);
    if (!held) return RefusalCode::OutOfRange;
    // Compared as integers, so large counts are not rounded as they would be through Held.
    return *held < price.amount ? Refusal(RefusalCode::NotAffordable) : Refusal();
}

bool Pay(GameData& d, CurrencyPrice price, Accepts accepts) {
    if (!PayRefusal(d, price, accepts, 0).empty()) return false;
    // PayRefusal has already turned down the codes for which Entry gives nullptr, so the
    // dereference below is valid.
    if (price.code == kYabou) {
        d.Yabou -= static_cast<double>(price.amount);
        return true;
    }
    *Entry(d, price.code) -= price.amount;
    return true;
}

std::string PriceText(const Help& help, CurrencyPrice price) {
    std::string text(Sprite(price.code));
    text += help.ShowNum(static_cast<double>(price.amount));
    return text;
}

}  // namespace tq::currency
