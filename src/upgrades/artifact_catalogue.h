#pragma once
// The artifact catalogue: the 119 ordinary artifacts (IDs 0..118, bought with tome stones on the
// seven stone tabs), the three special sets (star weapons, zodiac, Ptolemy, on tab 5), their
// names, price schedules and listing conditions. The tables are data in their own files
// (artifact_names.cpp, artifact_price_tables.cpp, artifact_listing_table.cpp); this header is
// what the rest of the game reads.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/currency.h"
#include "core/game_data.h"
#include "stats/party_sums.h"

namespace tq {

// A display name and its search tag (the tag is shown nowhere; rows keep it as SearchTxt).
struct NameTag {
    std::string_view name;
    std::string_view tag;
};

inline constexpr int32_t kArtifactCount = 119;

// What the ordinary artifacts' levels add to the party-wide sums that are tables of rows. The
// other artifact effects are terms of the hero tables (stats/) or factors of their own.
namespace artifact_effects {
using namespace stats;
inline constexpr std::array kRows = {
    Adds(A(9), Sum::TapMultiple),       Adds(A(10), Sum::AmbitionRate, 5),
    Adds(A(20), Sum::TapMultiple),      Adds(A(21), Sum::AmbitionRate, 5),
    Adds(A(34), Sum::AmbitionRate, 5),  Adds(A(52), Sum::TapMultiple, 5),
    Adds(A(53), Sum::AmbitionRate, 5),  Adds(A(57), Sum::Assault, 10),
    Adds(A(57), Sum::Strike, 10),       Adds(A(76), Sum::AmbitionRate, 10),
    Adds(A(96), Sum::AetherCap),        Adds(A(104), Sum::TapMultiple, 200),
    Adds(A(118), Sum::Assault, 20),     Adds(A(118), Sum::Strike, 20),
};
static_assert(WholeWeights(kRows) && ReadsWithin(kRows, Src::A, 0, kArtifactCount - 1));
}  // namespace artifact_effects
inline constexpr std::span<const stats::SumRow> kArtifactEffects = artifact_effects::kRows;
inline constexpr int32_t kArtifactTabs = 8;
inline constexpr int32_t kSpecialTab = 5;
// The special sets by type: 1 star weapons (GameData::UrsaMajorLv), 2 zodiac (ZodiacLv),
// 3 Ptolemy (PtolemyLv); and how many items of each have a row and a price.
inline constexpr int32_t kSpecialSets = 3;
inline constexpr std::array<int32_t, 4> kSpecialRows = {0, 18, 13, 12};
// Star items 18..20 have names but no row.
inline constexpr int32_t kStarNames = 21;

NameTag ArtifactNameOf(int32_t ID);                          // "未定义" outside 0..118
std::string_view ArtifactSPNameOf(int32_t ID, int32_t type);  // "未定义" outside the sets
// Whether special item ID of set `type` has a row (and a price).
constexpr bool SpecialRowExists(int32_t ID, int32_t type) {
    return type >= 1 && type <= kSpecialSets && ID >= 0 && ID < kSpecialRows[static_cast<size_t>(type)];
}

// The levels of special set `type` (1..3); callers check the type first.
const Int32Array& SpecialLevels(const GameData& d, int32_t type);
Int32Array& SpecialLevels(GameData& d, int32_t type);

// ---- Prices (artifact_prices.cpp over artifact_price_tables.cpp).

// Ordinary artifacts: five bands of ten stone levels, the break-through level 50 in a rare item
// (needs YabouLv[0] >= 18), nine stone levels, the break-through level 60 (needs YabouLv[0] >=
// 32), nine more stone levels; or a single band of ten levels.
struct StoneBand {
    int64_t start = 0;  // the price at the band's first level
    int64_t step = 0;   // the rise per level
};
struct ArtifactPricing {
    int16_t first, last;  // the IDs of the group
    int8_t kind;          // the tome-stone kind of its stone levels
    int8_t maxLevel;      // 70, or 10 for a single band
    std::array<StoneBand, 5> bands;  // levels 0..9, 10..19, 20..29, 30..39, 40..49
    CurrencyPrice level50;
    StoneBand band51;  // levels 51..59
    CurrencyPrice level60;
    StoneBand band61;  // levels 61..69
};
std::span<const ArtifactPricing> ArtifactPricings();
inline constexpr int32_t kBreakThrough50Y = 18;
inline constexpr int32_t kBreakThrough60Y = 32;

// Special artifacts: one price per level; a step with needY > 0 is offered only from that level
// of YabouLv[0].
struct SpecialStep {
    int32_t amount;
    int16_t code;
    int8_t needY;
};
struct SpecialPricing {
    int8_t type;
    int8_t first, last;
    int8_t maxLevel;  // 10, or 5
    std::array<SpecialStep, 10> steps;
};
std::span<const SpecialPricing> SpecialPricings();

// The pricing group of ordinary artifact ID, or nullptr.
const ArtifactPricing* ArtifactPricingOf(int32_t ID);
const SpecialPricing* SpecialPricingOf(int32_t ID, int32_t type);
// The price of the next level at level L with YabouLv[0] = Y; amount 0 when there is none.
CurrencyPrice ArtifactPrice(int32_t ID, int32_t L, int32_t Y);
CurrencyPrice ArtifactSPPrice(int32_t ID, int32_t type, int32_t L, int32_t Y);
int32_t ArtifactMaxLevel(int32_t ID);                 // 0 for an ID without a row
int32_t ArtifactSPMaxLevel(int32_t ID, int32_t type);  // 0 for an ID without a row

// ---- The screen's tabs and listing (artifact_listing_table.cpp).

// The tab of ordinary artifact ID: tabs 1..4 are tome-stone kinds 1..4, tabs 6, 7, 8 kinds 5, 6,
// 7 (tab 5 holds the special sets). 0 for an ID without a row.
int32_t ArtifactTab(int32_t ID);
// The tome-stone kind that tab `tab` (1..8, but 5) sells for; 0 for the special tab.
int32_t TabKind(int32_t tab);

// What a listing condition reads.
enum class ListingGate : uint8_t {
    Always,
    BossMaxLv,       // GameData::BossMaxLv >= atLeast
    BossMaxLvHard,   // GameData::BossMaxLvHard >= atLeast
    Yabou0,          // YabouLv[0] >= atLeast
    FirstSevenStars  // star weapons 0..6 all at level 1 or more
};
// Rows first..last of set `type` (0 the ordinary artifacts, 1..3 the special sets) are listed
// once the gate opens, and with them tab `opensTab` or special sub-list `opensSubList` (0: none).
struct ListingRule {
    int8_t type;
    int16_t first, last;
    ListingGate gate;
    int32_t atLeast;
    int8_t opensTab;
    int8_t opensSubList;
};
std::span<const ListingRule> ListingRules();
bool ListingGateOpen(const GameData& d, ListingGate gate, int32_t atLeast);

}  // namespace tq
