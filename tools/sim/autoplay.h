#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>
#include <optional>
#include <ostream>
#include <set>
#include <utility>

#include "game/game.h"
#include "session/step_observer.h"
#include "spending.h"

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

// A player for balance runs: a step observer that presses buttons through the same commands as
// the window, and tallies what it paid per currency. Each policy is one file of policies/.
class Policy : public session::StepObserver {
public:
    // What the policy paid so far, per currency of spending.h.
    virtual const Spending& Spent() const { return spent_; }
    virtual ~Policy() = default;

protected:
    // Applies a purchase, counting what it paid.
    Outcome Buy(session::Session& session, const Command& purchase);

private:
    Spending spent_;
};

// The policy `simple` (the default of --autoplay), a player pressing only what the screens show.
// Its rules, every second of play:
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
class Autoplay : public Policy {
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

    // The game comes back from `seconds` in the background: the player's second and its stall
    // clock go on from where they stood, as nothing could rise meanwhile.
    void Returned(double seconds) {
        nextSecond_ += seconds;
        lastRiseAt_ += seconds;
    }

protected:
    // The steps a fuller policy replaces; here rules 5, 8 and 7's choices.
    virtual void BuyWithExp(session::Session& session) { BuyWhatExpPays(session); }
    // After the Exp, before the Ambition: what else the policy spends (nothing here).
    virtual void SpendTheRest(session::Session&) {}
    virtual void BuyWithAmbition(session::Session& session) { BuyWhatAmbitionPays(session); }
    // On the open time-sand screen, before the confirm: the start level and difficulty.
    virtual void ChooseRestart(session::Session& session);

    // Back presses until the main screen (or the `keep` panel) is on top.
    void CloseWhatLiesOver(session::Session& session, InputSurface keep = InputSurface::Main);
    // Opens the hero page's party list or the skill's tab, as a player would; whether the row
    // of the purchase is on screen then.
    bool Open(session::Session& session, const Purchase& p);
    void CountPurchase() { ++purchases_; }
    void CountAmbitionPurchase() { ++ambitionPurchases_; }

private:
    void StartSecond(session::Session& session);
    void FireReadyActives(session::Session& session);
    void TapWhenItCounts(session::Session& session);
    void OpenBoxes(session::Session& session);
    bool TakeRarestOffer(session::Session& session);
    void BuyWhatExpPays(session::Session& session);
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

// The policy `whole`, a player who plays the whole game. It plays as `simple` does (rules 1 to 4
// and 6), always resets a run stalled for `resetAfterStall` seconds (600 unless told), and
// spends every currency, choosing each purchase by its worth: a one-step look-ahead
// (StatsProbe) applies the next level to a copy of the record and measures the party's damage
// and Exp multiplier through the game's own stat computation; a purchase's worth is that gain
// over its price (as a share of what is held of its currency). Nothing is bought that Query
// would refuse: each page is opened as a player opens it, and only its accepted buttons count.
//  W1. Exp (every second): of the hero and skill levels the Exp pays for, the one of the best
//      worth (gain per Exp) is bought, again and again (at most 100 in one second); when none
//      that the Exp pays for shows in the statistics, the cheapest (an unlock, say). Worths are
//      measured again every five minutes of play. (Saving for the best level within three times
//      the Exp held ended the first run far later: boss 13 against 19 at two hours.)
//  W2. Aether (every second): every summon active the Aether pays for fires.
//  W3. Every two minutes of play, a round of the pages: on the artifact page every tab (the
//      special tab's three sub-lists included), on the summon page the summon list and blue
//      magic (paid in Exp, at most 10% of it per round), and every party hero's hero skills
//      (its job panel's hero-skill panel); on each list, the accepted level of the best worth
//      is bought, again and again (at most 100 a list). Then the tome stones of a kind (1 to 4)
//      that buys nothing listed are exchanged on the stock list, 100 for one of the next kind.
//  W4. Ambition: the start-level item 0 first whenever it is affordable (its level 11 offers
//      start level 51, so that a reset no longer starts at boss 1), then the Ambition, Road and
//      Leadership items by worth, levels the statistics do not show by price.
//  W5. At a reset: the highest start level offered, and Hard once the screen offers it.
//  W6. At the start of a round, once per run and per number of unlocked heroes: the party is
//      arranged anew (BetterParty: bench heroes tried in each area their class fits, the best
//      of the look-ahead kept, up to four changes) and, when that differs from the party, put
//      in through the formation editor (the hero page's third tab, each area's picker, the
//      apply button), with only the picks Query accepts. The formation kind stays.
class WholeGame : public Autoplay {
public:
    static constexpr double kDefaultStall = 600;
    static constexpr double kRoundSeconds = 120;
    static constexpr double kReprobeSeconds = 300;

    explicit WholeGame(double resetAfterStall = 0)
        : Autoplay(resetAfterStall > 0 ? resetAfterStall : kDefaultStall) {}

    int64_t ArtifactLevels() const { return artifacts_; }
    int64_t SummonLevels() const { return summons_; }
    int64_t HeroSkillLevels() const { return heroSkills_; }
    int64_t BlueMagicLevels() const { return blueMagic_; }
    int64_t SummonActivesFired() const { return summonActives_; }
    int64_t TreeLevels() const { return trees_; }
    int64_t Arrangements() const { return arrangements_; }

    // One level a list offers: the press that buys it, its price and currency, and the change
    // it makes to the record (for the look-ahead).
    struct Offer {
        Command press;
        double price = 0;
        int32_t currency = 0;
        std::function<void(GameData&)> next;
    };

protected:
    void BuyWithExp(session::Session& session) override;
    void SpendTheRest(session::Session& session) override;
    void BuyWithAmbition(session::Session& session) override;
    void ChooseRestart(session::Session& session) override;

private:
    // Buys from the list on screen: `list` gives the offers Query accepts now; the best worth
    // is bought, again and again. `share` caps the part of the holding spent in this round.
    // Returns the levels bought.
    int BuyFromList(session::Session& session, const std::function<std::vector<Offer>()>& list, double share = 1);
    double Worth(const Game& g, const Offer& offer);
    void FireSummonActives(session::Session& session);
    void ArrangeParty(session::Session& session);
    void ArtifactRound(session::Session& session);
    void ExchangeIdleStones(session::Session& session);
    void SummonRound(session::Session& session);
    void HeroSkillRound(session::Session& session);

    double nextRound_ = 0;
    bool roundThisSecond_ = false;
    double nextProbe_ = 0;
    std::map<std::pair<int, int32_t>, double> expGains_;  // (kind, id) -> gain of its next level
    int64_t artifacts_ = 0;
    int64_t summons_ = 0;
    int64_t heroSkills_ = 0;
    int64_t blueMagic_ = 0;
    int64_t summonActives_ = 0;
    int64_t trees_ = 0;
    int64_t arrangements_ = 0;
    std::pair<int64_t, int64_t> arrangedFor_{-1, -1};  // (run, unlocked heroes) last arranged for
};

// The policy `idle`, a player who opens the game twice a day: at 08:00 and 20:00 of the device
// clock it plays as `whole` does for `kSessionMinutes`, then sends the game to the background
// (Pause) and comes back (Resume, with the clock reading of its return) at the next of those
// times. What the game credits for the hours away is its offline gain (at most 12 h).
class IdlePlayer : public Policy {
public:
    static constexpr double kSessionMinutes = 10;

    explicit IdlePlayer(double resetAfterStall = 0) : player_(resetAfterStall) {}
    void BeforeStep(session::Session& session) override;
    void AfterStep(session::Session& session) override { player_.AfterStep(session); }
    const WholeGame& Player() const { return player_; }
    int64_t Returns() const { return returns_; }
    // The spending is the inner player's.
    const Spending& Spent() const override { return player_.Spent(); }

private:
    WholeGame player_;
    bool away_ = false;
    double sessionEnds_ = -1;
    double pausedAt_ = 0;
    int64_t returnAtTicks_ = 0;  // the local clock reading of the next return
    int64_t returns_ = 0;
};

// The policies by name: "simple", "whole", "idle"; nullptr for another name.
std::unique_ptr<Policy> MakePolicy(std::string_view name, double resetAfterStall);
// Their names, for the usage text and the errors.
inline constexpr std::array<std::string_view, 3> kPolicyNames{"simple", "whole", "idle"};

// The cheapest listed Ambition item whose next level the Ambition held pays for; equal prices
// go to the lower id.
std::optional<int32_t> CheapestAmbitionItem(const Game& game);

}  // namespace tq::sim
