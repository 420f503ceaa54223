/*
 * Plays the game by sending the commands a player could. BeforeStep runs at every step:
 * StartSecond does the slower work once per simulated second, and TapWhenItCounts looks for a tap
 * in between. StartSecond first answers a quiz and closes panels, because the rest works from the
 * main screen; then come skills, boxes, purchases and, if resets are wanted, the check for a
 * stalled run. Purchases go through Policy::Buy, so that the spending is recorded.
 */
#include "autoplay.h"

#include "session/session.h"

namespace tq::sim {

namespace {

constexpr float kTapInterval = 0.2f;  // a tap sooner than this after the last does not count

// Equal prices are settled by kind, heroes first, and then by the lower id, so the same game state
// gives the same choice.
bool Cheaper(const Purchase& a, const Purchase& b) {
    if (a.price != b.price) return a.price < b.price;
    if (a.kind != b.kind) return a.kind == Purchase::Kind::Hero;
    return a.id < b.id;
}

// The button is shown, the skill learned and not cooling down.
bool Ready(const Game& g, int32_t id) { return g.Query(cmd::UseActiveSkill{id}).accepted(); }

}  // namespace

// `skip` holds only skill ids; heroes are not checked against it. Gives nullopt when no listed
// level can be paid.
std::optional<Purchase> CheapestPurchase(const Game& g, const std::set<int32_t>& skip) {
    // The level-up's own rule decides what the Exp pays; its row need not be on screen yet.
    std::optional<Purchase> best;
    // An empty refusal means that the level-up would be allowed.
    auto consider = [&](const Refusal& refusal, Purchase p) {
        if (!refusal.empty()) return;
        if (!best || Cheaper(p, *best)) best = p;
    };
    for (int32_t id = 1; id <= UI::HeroMax; ++id)
        if (g.heroData.AreaOf(id) > 0)
            consider(g.heroData.HeroLvUpCheck(id), {Purchase::Kind::Hero, id, g.heroData.HeroLvUpCost(id)});
    for (int32_t id = 0; id <= UI::SkillMax; ++id)
        if (g.skillData.screen.rows[static_cast<size_t>(id)].offered && !skip.contains(id))
            consider(g.skillData.SkillLvUpCheck(id), {Purchase::Kind::Skill, id, g.skillData.SkillLvUpCost(id)});
    return best;
}

// The record is noted on both sides of the command so that its cost can be seen in the difference.
// A purchase sent straight to session.Apply would be missing from the report's spent columns.
Outcome Policy::Buy(session::Session& session, const Command& purchase) {
    spent_.Before(session.game().gameData);
    const Outcome outcome = session.Apply(purchase);
    spent_.After(session.game().gameData);
    return outcome;
}

void Autoplay::BeforeStep(session::Session& session) {
    // The next mark is moved by exactly 1 rather than set from the clock, so late steps do not
    // make the seconds drift.
    if (session.Seconds() + 1e-9 >= nextSecond_) {
        nextSecond_ += 1;
        StartSecond(session);
    }
    TapWhenItCounts(session);
}

void Autoplay::StartSecond(session::Session& session) {
    tapsThisSecond_ = 0;
    if (session.game().reStart.ResetRunning()) return;  // its screen takes no input meanwhile
    const int64_t level = session.game().gameData.BossLv;
    // Only a level above the best so far counts as progress, so falling back and climbing again
    // does not put off the reset.
    if (level > bestLevel_) {
        bestLevel_ = level;
        lastRiseAt_ = session.Seconds();
    }
    AnswerQuiz(session);
    CloseWhatLiesOver(session);
    if (session.game().TopSurface() != InputSurface::Main) return;  // the title screen, say
    FireReadyActives(session);
    OpenBoxes(session);
    BuyWithExp(session);
    SpendTheRest(session);
    // A stall time of 0 or less turns off both the Ambition purchases and the resets.
    if (resetAfterStall_ <= 0) return;
    BuyWithAmbition(session);
    ResetWhenStalled(session);
}

void Autoplay::AnswerQuiz(session::Session& session) {
    const QuizScreen& q = session.game().quiz.screen;
    if (!q.QuizMenu) return;
    for (int32_t k = 0; k < 4; ++k)
        if (q.correct[static_cast<size_t>(k)]) {
            session.Apply(cmd::OnCorrectAnswer{k});
            return;
        }
}

// Goes through the reset as a player would: skill page, its tab 1, the restart menu, the choices,
// the confirm. Each step needs the one before, so a refusal ends the attempt; it is tried again
// the next second, as lastRiseAt_ has not changed.
void Autoplay::ResetWhenStalled(session::Session& session) {
    Game& g = session.game();
    if (session.Seconds() - lastRiseAt_ < resetAfterStall_) return;
    // A reset that would bring no Ambition is not made, however long the stall.
    if (!g.skillData.screen.timeSandButton || g.reStart.YabouGetVal() <= 0) return;
    if (g.main.screen.openPage != 1 && !session.Apply(cmd::MainMenuSelect{1})) return;
    if (g.skillData.screen.tab != 1 && !session.Apply(cmd::SkillMenuSelect{1})) return;
    if (!session.Apply(cmd::ShowReStartMenu{})) return;
    ChooseRestart(session);
    if (!session.Apply(cmd::DoReStart{})) return;
    // A question in the reset's place: answered, then the confirm again.
    if (g.quiz.Showing()) {
        AnswerQuiz(session);
        if (g.TopSurface() != InputSurface::ReStartMenu || !session.Apply(cmd::DoReStart{})) return;
    }
    // Only a reset that is really running is counted and clears bestLevel_.
    if (!g.reStart.ResetRunning()) return;
    ++resets_;
    bestLevel_ = 0;  // the next run's levels count from its start
}

void Autoplay::ChooseRestart(session::Session& session) {
    const Game& g = session.game();
    const ReStartScreen& s = g.reStart.screen;
    if (s.BossStartLvGrid) {
        // Takes the last of the offered start levels: with 4 options, index 3. The command is left
        // out when that one is already chosen.
        const auto last = static_cast<int32_t>(g.reStart.BossStartLvOptions.size()) - 1;
        if (s.BossStartLvValue != last) session.Apply(cmd::BossStartLvSet{last});
    }
}

// An item counts if it is visible or listed and its level-up check has no objection. The page need
// not be open, so the caller can ask before it turns to it; on equal prices the lower id stays.
std::optional<int32_t> CheapestAmbitionItem(const Game& g) {
    std::optional<int32_t> best;
    double bestPrice = 0;
    for (int32_t id = 0; id <= Tactics::YabouMax; ++id) {
        if (!g.tactics.trees.yabou[static_cast<size_t>(id)].visible && !g.tactics.YabouListed(id)) continue;
        if (!g.tactics.YabouLvUpCheck(id).empty()) continue;
        const double price = g.tactics.YabouLvUpCost(id);
        if (!best || price < bestPrice) best = id, bestPrice = price;
    }
    return best;
}

void Autoplay::BuyWhatAmbitionPays(session::Session& session) {
    Game& g = session.game();
    // Asked before any page is opened, so the screen is left alone when nothing can be paid.
    if (!CheapestAmbitionItem(g) || !g.main.screen.TabVisible(5)) return;
    if (g.main.screen.openPage != 5 && !session.Apply(cmd::MainMenuSelect{5})) return;
    if (g.tactics.trees.tab != 1 && !session.Apply(cmd::YabouMenuSelect{1})) return;
    for (int bought = 0; bought < kPurchasesPerSecond; ++bought) {
        const auto id = CheapestAmbitionItem(g);
        // The search also accepts items that are only listed; here, with the tab open, the row
        // must be visible for the press.
        if (!id || !g.tactics.trees.yabou[static_cast<size_t>(*id)].visible) return;
        if (!Buy(session, cmd::YabouLvUp{*id})) return;
        ++ambitionPurchases_;
    }
}

void Autoplay::OpenBoxes(session::Session& session) {
    for (int opened = 0; opened < kBoxesPerSecond; ++opened) {
        Game& g = session.game();
        const auto& boxes = g.main.screen.boxes;
        // Type 0 is opened before type 2; no other type is looked at.
        const int32_t type = boxes[0].visible ? 0 : boxes[2].visible ? 2 : -1;
        if (type < 0 || !session.Apply(cmd::OnTreasureBoxClicked{type})) return;
        CloseWhatLiesOver(session, InputSurface::TreasureBox);  // the boxes' first tutorial
        // If nothing could be taken, the loop ends and the box is not counted.
        if (!TakeRarestOffer(session)) return;
        ++boxes_;
        CloseWhatLiesOver(session);
        if (session.game().TopSurface() != InputSurface::Main) return;
    }
}

// Picks among the first three slots by the highest frame, the leftmost on a tie: frames 1, 3, 3
// give slot 1. Slots 3 and 4 are tried only if none of the three is visible.
bool Autoplay::TakeRarestOffer(session::Session& session) {
    const auto& slots = session.game().treasure.box.slots;
    int32_t best = -1;
    for (int32_t i = 0; i < 3; ++i) {
        const auto& slot = slots[static_cast<size_t>(i)];
        if (slot.visible && (best < 0 || slot.frame > slots[static_cast<size_t>(best)].frame)) best = i;
    }
    if (best >= 0) return session.Apply(cmd::OnSelectTreasure{best}).accepted();
    if (slots[3].visible) return session.Apply(cmd::GetCard{}).accepted();
    if (slots[4].visible) return session.Apply(cmd::GetRare{}).accepted();
    return false;
}

// Stops at `keep` or at the main screen, whichever comes up first, and also when there is nothing
// to go back to or the command is refused. Callers that need the main screen have to check for it
// afterwards.
void Autoplay::CloseWhatLiesOver(session::Session& session, InputSurface keep) {
    // Each back press closes the top panel; a few suffice for any stack the game builds.
    for (int i = 0; i < 8 && session.game().TopSurface() != keep &&
                    session.game().TopSurface() != InputSurface::Main;
         ++i) {
        const auto back = session.game().BackCommand();
        if (!back || !session.Apply(*back)) return;
    }
}

void Autoplay::FireReadyActives(session::Session& session) {
    for (int32_t id = 1; id <= 5; ++id) {
        if (!Ready(session.game(), id)) continue;
        if (session.Apply(cmd::UseActiveSkill{id})) ++actives_;
    }
    // Skill 0 is not fired here but marked as waiting, and TapWhenItCounts sends it at a step
    // where the tap timer allows it.
    assaultWaiting_ = Ready(session.game(), 0);
}

void Autoplay::TapWhenItCounts(session::Session& session) {
    Game& g = session.game();
    if (g.TopSurface() != InputSurface::Main || g.gameData.BossHP <= 0) return;
    if (assaultWaiting_) {
        // While skill 0 waits, no tap is sent, so ClickCheck can grow past the interval; the step
        // that fires it sends no tap either.
        if (g.main.ClickCheck <= kTapInterval) return;  // the taps wait for it
        assaultWaiting_ = false;
        if (Ready(g, 0) && session.Apply(cmd::UseActiveSkill{0})) ++actives_;
        return;
    }
    // Two limits hold together: the number of taps since StartSecond last cleared the count, and
    // the time since the last one. Only accepted taps are counted.
    if (tapsThisSecond_ >= kTapsPerSecond || g.main.ClickCheck < kTapInterval) return;
    if (session.Apply(cmd::TouchDmg{})) {
        ++taps_;
        ++tapsThisSecond_;
    }
}

// Turns to the page and tab of the purchase, pressing only what is not open yet, and reports
// whether its row can now be pressed. It may fail after the page has already changed.
bool Autoplay::Open(session::Session& session, const Purchase& p) {
    Game& g = session.game();
    if (p.kind == Purchase::Kind::Hero) {
        if (g.main.screen.openPage != 0 && !session.Apply(cmd::MainMenuSelect{0})) return false;
        if (g.heroData.listScreen.tab != 0 && !session.Apply(cmd::HeroMenuSelect{0})) return false;
        return g.heroData.HeroListOpen() && g.heroData.listScreen.rows[static_cast<size_t>(p.id)].visible;
    }
    // Each skill's row names its own tab, so buying two skills in a row may mean switching tabs.
    const int32_t tab = g.skillData.screen.rows[static_cast<size_t>(p.id)].tab;
    if (g.main.screen.openPage != 1 && !session.Apply(cmd::MainMenuSelect{1})) return false;
    if (g.skillData.screen.tab != tab && !session.Apply(cmd::SkillMenuSelect{tab})) return false;
    return g.skillData.RowOnScreen(p.id);
}

void Autoplay::BuyWhatExpPays(session::Session& session) {
    std::set<int32_t> skip;  // skills whose row did not come up on their tab this second
    // `bought` grows only with a purchase; a skill whose row is missing goes into `skip` instead,
    // which keeps the loop from picking it forever.
    for (int bought = 0; bought < kPurchasesPerSecond;) {
        if (session.game().TopSurface() != InputSurface::Main) return;
        const auto p = CheapestPurchase(session.game(), skip);
        if (!p) return;
        if (!Open(session, *p)) {
            // Heroes have no skip list, so the same hero would be chosen again; the buying ends
            // for this second.
            if (p->kind == Purchase::Kind::Hero) return;
            skip.insert(p->id);
            continue;
        }
        const Command buy = p->kind == Purchase::Kind::Hero ? Command{cmd::HeroLvUp{p->id}}
                                                            : Command{cmd::SkillLvUp{p->id}};
        if (!Buy(session, buy)) return;
        ++purchases_;
        ++bought;
    }
}

}  // namespace tq::sim
