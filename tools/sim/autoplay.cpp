/*
 * Plays the game by itself through session commands, once before each step. Each new second of
 * play starts with closing panels, firing skills and buying levels; taps are instead tried on
 * every step, as they depend on the time since the last one. The two halves meet in the tap count
 * and the waiting flag of skill 0, which the start of a second sets and the tapping uses up.
 */
#include "autoplay.h"

#include "headless_session.h"

namespace tq::sim {

namespace {

constexpr float kTapInterval = 0.2f;  // a tap sooner than this after the last does not count
constexpr int32_t kCooldownResetSkill = 148;

// A strict order that also settles ties, so runs repeat exactly: at price 40, hero 7 goes before
// skill 3, as the kind is compared before the id.
bool Cheaper(const Purchase& a, const Purchase& b) {
    if (a.price != b.price) return a.price < b.price;
    if (a.kind != b.kind) return a.kind == Purchase::Kind::Hero;
    return a.id < b.id;
}

// The id indexes the game's skill arrays directly and must lie within them.
bool Ready(const Game& g, int32_t id) {
    const GameData& d = g.gameData;
    const size_t i = static_cast<size_t>(id);
    if (id == 5 && g.ui.SkillLv(kCooldownResetSkill) < 1) return false;  // no button yet
    return d.SkillLv0[i] >= 1 && d.ActiveSkillCD[i] <= 0;
}

}  // namespace

std::optional<Purchase> CheapestPurchase(const Game& g, const std::set<int32_t>& skip) {
    const double exp = g.gameData.Exp;
    std::optional<Purchase> best;
    auto consider = [&](Purchase p) {
        // Written as a negation so that a NaN price is refused along with zero, negative and
        // unaffordable ones.
        if (!(p.price > 0 && p.price <= exp)) return;
        if (!best || Cheaper(p, *best)) best = p;
    };
    for (int32_t id = 1; id <= UI::HeroMax; ++id)
        if (g.heroData.AreaOf(id) > 0) consider({Purchase::Kind::Hero, id, g.heroData.HeroLvUpCost(id)});
    for (int32_t id = 0; id <= UI::SkillMax; ++id)
        if (g.skillData.screen.rows[static_cast<size_t>(id)].offered && !skip.contains(id))
            consider({Purchase::Kind::Skill, id, g.skillData.SkillLvUpCost(id)});
    return best;
}

void Autoplay::BeforeStep(replay::HeadlessSession& session) {
    // The small tolerance keeps rounding in frames times dt from delaying a second by a whole
    // frame. Adding 1 to the mark, rather than taking the current time, keeps the seconds from
    // drifting.
    if (session.Seconds() + 1e-9 >= nextSecond_) {
        nextSecond_ += 1;
        StartSecond(session);
    }
    TapWhenItCounts(session);
}

void Autoplay::StartSecond(replay::HeadlessSession& session) {
    tapsThisSecond_ = 0;
    CloseWhatLiesOver(session);
    if (session.game().TopSurface() != InputSurface::Main) return;  // the title screen, say
    FireReadyActives(session);
    BuyWhatExpPays(session);
}

void Autoplay::CloseWhatLiesOver(replay::HeadlessSession& session) {
    // Each back press closes the top panel; a few suffice for any stack the game builds.
    for (int i = 0; i < 8 && session.game().TopSurface() != InputSurface::Main; ++i) {
        // Without a back command, or when it is refused, another press would change nothing;
        // StartSecond checks the surface again afterwards.
        const auto back = session.game().BackCommand();
        if (!back || !session.Apply(*back)) return;
    }
}

void Autoplay::FireReadyActives(replay::HeadlessSession& session) {
    for (int32_t id = 1; id <= 5; ++id) {
        if (!Ready(session.game(), id)) continue;
        if (session.Apply(cmd::UseActiveSkill{id})) ++actives_;
    }
    // Only noted here, after skill 5 had its turn; TapWhenItCounts fires it once the taps have
    // paused long enough.
    assaultWaiting_ = Ready(session.game(), 0);
}

void Autoplay::TapWhenItCounts(replay::HeadlessSession& session) {
    Game& g = session.game();
    if (g.TopSurface() != InputSurface::Main || g.gameData.BossHP <= 0) return;
    if (assaultWaiting_) {
        // Strictly more than the interval is needed here, while a tap may come at exactly 0.2 s.
        if (g.main.ClickCheck <= kTapInterval) return;  // the taps wait for it
        // Cleared before the attempt, so a refused skill does not hold back the taps for the rest
        // of the second.
        assaultWaiting_ = false;
        if (Ready(g, 0) && session.Apply(cmd::UseActiveSkill{0})) ++actives_;
        return;
    }
    // Five taps need four gaps of 0.2 s, 0.8 s in all, so they fit in one second. A refused tap is
    // not counted and is tried again on the next step.
    if (tapsThisSecond_ >= kTapsPerSecond || g.main.ClickCheck < kTapInterval) return;
    if (session.Apply(cmd::TouchDmg{})) {
        ++taps_;
        ++tapsThisSecond_;
    }
}

// Page first, then tab, pressing only what is not already showing. A false result can leave the
// page changed, and the row may be missing even when both presses were accepted.
bool Autoplay::Open(replay::HeadlessSession& session, const Purchase& p) {
    Game& g = session.game();
    if (p.kind == Purchase::Kind::Hero) {
        if (g.main.screen.openPage != 0 && !session.Apply(cmd::MainMenuSelect{0})) return false;
        if (g.heroData.listScreen.tab != 0 && !session.Apply(cmd::HeroMenuSelect{0})) return false;
        return g.heroData.HeroListOpen() && g.heroData.listScreen.rows[static_cast<size_t>(p.id)].visible;
    }
    const int32_t tab = g.skillData.screen.rows[static_cast<size_t>(p.id)].tab;
    if (g.main.screen.openPage != 1 && !session.Apply(cmd::MainMenuSelect{1})) return false;
    if (g.skillData.screen.tab != tab && !session.Apply(cmd::SkillMenuSelect{tab})) return false;
    return g.skillData.RowOnScreen(p.id);
}

void Autoplay::BuyWhatExpPays(replay::HeadlessSession& session) {
    std::set<int32_t> skip;  // skills whose row did not come up on their tab this second
    for (int bought = 0; bought < kPurchasesPerSecond;) {
        // The game is fetched anew each round, since Apply may carry out a reload that replaces
        // it, and a purchase may bring up a panel.
        if (session.game().TopSurface() != InputSurface::Main) return;
        const auto p = CheapestPurchase(session.game(), skip);
        if (!p) return;
        if (!Open(session, *p)) {
            // The skip set holds skill ids only, so going on would pick the same hero forever. A
            // skipped skill uses up no purchase, and the growing set ends the loop.
            if (p->kind == Purchase::Kind::Hero) return;
            skip.insert(p->id);
            continue;
        }
        const Command buy = p->kind == Purchase::Kind::Hero ? Command{cmd::HeroLvUp{p->id}}
                                                            : Command{cmd::SkillLvUp{p->id}};
        // A refused purchase would be chosen again unchanged, so the buying stops until the next
        // second.
        if (!session.Apply(buy)) return;
        ++purchases_;
        ++bought;
    }
}

}  // namespace tq::sim
