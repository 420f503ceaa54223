#pragma once
// Why a command did nothing: a code that programs match, and the reason's text that the log's
// "拒绝命令 …" line shows. An empty Refusal (code None) means the command was carried out.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

enum class RefusalCode : uint8_t {
    None,           // carried out
    Background,     // the game is in the background
    OtherSurface,   // the control's panel is not the one that takes input now
    NotShown,       // the button is not on screen
    NotEnabled,     // the button is shown but switched off
    OutOfRange,     // an argument no control produces
    NotAffordable,  // the price is above what is held
    OnCooldown,     // the skill, or the tap, is not ready again yet
    Locked,         // nothing to buy yet: the row has no price at level 0
    AtMaximum,      // no further level now: no price above level 0 (maximal, or capped for now)
    NotLearned,     // the skill behind the button has no level
    NoTarget,       // no boss stands to be hit
    Busy,           // something the command needs is still running
};

// The text for a refusal code that carries no more detail than the code. Authored texts: the
// log's reasons that no screen shows.
std::string_view RefusalText(RefusalCode code);
// The code's name as the tests and recordings write it ("NotAffordable").
std::string_view RefusalCodeName(RefusalCode code);

struct Refusal {
    RefusalCode code = RefusalCode::None;
    std::string text;

    Refusal() = default;
    // A refusal with its code's own text.
    Refusal(RefusalCode c) : code(c), text(RefusalText(c)) {}  // NOLINT: a code is a refusal
    Refusal(RefusalCode c, std::string t) : code(c), text(std::move(t)) {}

    bool empty() const { return code == RefusalCode::None; }
    bool operator==(const Refusal&) const = default;
};

// A price in one currency against what is held of it. A price of 0 or below means there is
// nothing to buy at this level: `level` 0 is a locked row, a higher one a maximal row.
Refusal PriceRefusal(double price, double held, int64_t level);

// What a command did, as Game::Apply and Game::Query answer it: accepted, or the refusal.
struct Outcome {
    Refusal refusal;

    bool accepted() const { return refusal.empty(); }
    explicit operator bool() const { return accepted(); }
    RefusalCode code() const { return refusal.code; }
    bool operator==(const Outcome&) const = default;
};

}  // namespace tq
