#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <utility>

#include "game/game.h"
#include "session/step_observer.h"

namespace tq::sim {

// A level a player could buy with Exp now: a party hero's next level or a listed skill's.
struct Purchase {
    enum class Kind { Hero, Skill };
    Kind kind = Kind::Hero;
    int32_t id = 0;
    double price = 0;
    bool operator==(const Purchase&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Purchase& p) {
        return out << (p.kind == Kind::Hero ? "hero " : "skill ") << p.id << " for " << p.price;
    }
};

// The cheapest level the Exp held pays for: a hero standing in the battle (bench heroes do not
// fight) or a skill on the skill list, leaving out the skills in `skip`. Equal prices go to the
// hero before the skill, then to the lower id.
std::optional<Purchase> CheapestPurchase(const Game& game, const std::set<int32_t>& skip = {});

// A simple player for balance runs, pressing only what the screens show, through the same
// commands as the window. Its policy, every second of play:
//  1. Whatever lies over the main screen (a message, the level list, a tutorial, a panel) is
//     closed, as the back key does.
//  2. Every active skill that is learned and ready fires: the formations 1 to 4 in order, then
//     the cooldown reset 5 (whose button comes with skill 148), so that it resets the
//     formations just fired. The assault 0 counts only once no tap has counted for 0.2 s, so a
//     second in which it is ready holds its taps until it has fired.
//  3. Five taps on the battle area while the boss stands, each as soon as the last one is 0.2 s
//     old (the fastest taps count).
//  4. Every box held is opened, one at a time (closing the tutorial the first box brings),
//     taking the rarest treasure offered (by its frame; the first of equals), or, when no
//     treasure is offered, the summon card, then the rare item; at most 20 in one second.
//  5. The cheapest level that the Exp pays for (CheapestPurchase) is bought, again and again
//     until nothing is affordable (at most 100 in one second), opening the hero page's party
//     list or the skill's tab for each, as a player would.
// Told to reset (a stall of S seconds, --reset-after S), the player also ends its runs:
//  6. A quiz question on screen is answered right, before anything else (the player is there).
//  7. Once the boss level has not risen for S seconds of play and a reset pays Ambition, the
//     time-sand screen is opened from the skill page's first tab, the highest start level it
//     offers is chosen, the difficulty is left as the screen sets it, and the reset confirmed.
//     While the reset runs nothing is pressed.
//  8. The Ambition held buys the cheapest listed Ambition item level it pays for, again and
//     again (at most 100 in one second), on the prestige page's Ambition tab.
// Without a reset nothing is bought with anything but Exp (and the boxes' picks); the player
// never rearranges the party.
class Autoplay : public session::StepObserver {
public:
    static constexpr int kTapsPerSecond = 5;
    static constexpr int kPurchasesPerSecond = 100;
    static constexpr int kBoxesPerSecond = 20;

    // resetAfterStall: the seconds of play without a higher boss level after which the run is
    // reset (rule 7); 0 never resets and buys no Ambition items.
    explicit Autoplay(double resetAfterStall = 0) : resetAfterStall_(resetAfterStall) {}

    void BeforeStep(session::Session& session) override;

    // What the player has done so far.
    int64_t Taps() const { return taps_; }
    int64_t Purchases() const { return purchases_; }
    int64_t ActiveSkillsFired() const { return actives_; }
    int64_t BoxesOpened() const { return boxes_; }
    int64_t Resets() const { return resets_; }
    int64_t AmbitionPurchases() const { return ambitionPurchases_; }

private:
    void StartSecond(session::Session& session);
    // Back presses until the main screen (or the `keep` panel) is on top.
    void CloseWhatLiesOver(session::Session& session, InputSurface keep = InputSurface::Main);
    void FireReadyActives(session::Session& session);
    void TapWhenItCounts(session::Session& session);
    void OpenBoxes(session::Session& session);
    bool TakeRarestOffer(session::Session& session);
    void BuyWhatExpPays(session::Session& session);
    bool Open(session::Session& session, const Purchase& p);
    void AnswerQuiz(session::Session& session);
    void ResetWhenStalled(session::Session& session);
    void BuyWhatAmbitionPays(session::Session& session);

    double nextSecond_ = 0;
    int tapsThisSecond_ = 0;
    bool assaultWaiting_ = false;
    int64_t taps_ = 0;
    int64_t purchases_ = 0;
    int64_t actives_ = 0;
    int64_t boxes_ = 0;
    double resetAfterStall_ = 0;
    int64_t bestLevel_ = 0;       // the highest boss level of this run seen so far
    double lastRiseAt_ = 0;       // when it was first seen
    int64_t resets_ = 0;
    int64_t ambitionPurchases_ = 0;
};

// The cheapest listed Ambition item whose next level the Ambition held pays for; equal prices
// go to the lower id.
std::optional<int32_t> CheapestAmbitionItem(const Game& game);

}  // namespace tq::sim
