/*
 * Plays every list of the game, choosing purchases by what they add to the party's measured
 * output. BuyWithExp handles hero and skill levels with gains that are probed from time to time;
 * the other lists share OffersOf, which collects what can be bought now, and BuyFromList, which
 * ranks and buys it. SpendTheRest starts a round every kRoundSeconds and sets roundThisSecond_,
 * which BuyWithAmbition reads later in the same second, so their order matters. Each round method
 * opens its own page first, because the offers are limited to commands the game accepts at that
 * moment.
 */
#include <algorithm>
#include <limits>

#include "autoplay.h"
#include "cheapest_prices.h"
#include "party_search.h"
#include "session/session.h"
#include "stats_probe.h"
#include "upgrades/artifact_catalogue.h"

namespace tq::sim {

namespace {

constexpr int kHeroPage = 0, kArtifactPage = 3, kSummonPage = 4, kPrestigePage = 5;
constexpr double kBlueMagicShare = 0.1;   // W3: the Exp a round of blue magic may spend
constexpr double kStartItemReach = 10;    // W4: Ambition is saved for item 0 within this many times the holding

bool Accepted(const Game& g, const Command& c) { return g.Query(c).accepted(); }

// Presses the menu only if the page is not open already; false means that its tab is not shown or
// that the press was refused.
bool OpenPage(session::Session& session, int page) {
    const Game& g = session.game();
    if (!g.main.screen.TabVisible(page)) return false;
    return g.main.screen.openPage == page || session.Apply(cmd::MainMenuSelect{page}).accepted();
}

// A level of the Exp lists: a party hero's or an offered skill's.
struct ExpLevel {
    Purchase purchase;
    bool affordable = false;
};

// Levels that cannot be paid yet are listed too, marked by `affordable`, so that their gain is
// already known when the Exp suffices. Prices of 0 or less are left out, since BuyWithExp divides
// by the price.
std::vector<ExpLevel> ExpLevels(const Game& g) {
    std::vector<ExpLevel> out;
    for (int32_t id = 1; id <= UI::HeroMax; ++id)
        if (g.heroData.AreaOf(id) > 0 && g.heroData.HeroLvUpCost(id) > 0)
            out.push_back({{Purchase::Kind::Hero, id, g.heroData.HeroLvUpCost(id)}, g.heroData.HeroLvUpCheck(id).empty()});
    for (int32_t id = 0; id <= UI::SkillMax; ++id)
        if (g.skillData.screen.rows[static_cast<size_t>(id)].offered && g.skillData.SkillLvUpCost(id) > 0)
            out.push_back({{Purchase::Kind::Skill, id, g.skillData.SkillLvUpCost(id)}, g.skillData.SkillLvUpCheck(id).empty()});
    return out;
}

// Raises the level in the data handed to it, for the probe; nothing is bought.
void NextLevel(GameData& d, const Purchase& p) {
    if (p.kind == Purchase::Kind::Hero) {
        ++d.HeroLv[static_cast<size_t>(p.id)];
        return;
    }
    // The hundreds of a skill id choose the array and the rest is the index: 205 is entry 5 of
    // SkillLv2.
    Int32Array& levels = p.id < 100 ? d.SkillLv0 : p.id < 200 ? d.SkillLv1 : d.SkillLv2;
    ++levels[static_cast<size_t>(p.id % 100)];
}

int KindKey(Purchase::Kind kind) { return kind == Purchase::Kind::Hero ? 0 : 1; }


// What a list price says: an amount and its currency's code.
struct Priced {
    double amount;
    int32_t code;
};

// The levels of ids first..last that Query accepts now: `press` gives an id's button (nullopt:
// not on this list), `price` its price, `level` the record's level that the press raises.
template <class Press, class Price, class Level>
std::vector<WholeGame::Offer> OffersOf(const Game& g, int32_t first, int32_t last, Press press, Price price,
                                       Level level) {
    std::vector<WholeGame::Offer> offers;
    for (int32_t id = first; id <= last; ++id) {
        const std::optional<Command> p = press(id);
        // What Query refuses now, be it for its price or for the state of the screen, is no offer
        // at all.
        if (!p || !Accepted(g, *p)) continue;
        const Priced c = price(id);
        // `level` and `id` are captured by value because the offer is used after this loop has
        // ended.
        offers.push_back({*p, c.amount, c.code, [level, id](GameData& d) { ++level(d, id); }});
    }
    return offers;
}

Priced Of(CurrencyPrice p) { return {static_cast<double>(p.amount), p.code}; }

int32_t& At(Int32Array& levels, int32_t id) { return levels[static_cast<size_t>(id)]; }
}  // namespace

// Buys the affordable level with the most gain per Exp, up to kPurchasesPerSecond. Gains come from
// the last probe, while prices and affordability are read again for each purchase, so a level
// whose price has risen loses rank even before the next probe.
void WholeGame::BuyWithExp(session::Session& session) {
    const double now = session.Seconds();
    if (now >= nextProbe_) {
        nextProbe_ = now + kReprobeSeconds;
        // Cleared so that levels no longer listed do not keep an old gain.
        expGains_.clear();
        StatsProbe probe(session.game());
        // The empty change measures the party as it is, the base for each gain.
        const PartyOutput base = probe.Measure([](GameData&) {});
        for (const ExpLevel& level : ExpLevels(session.game()))
            expGains_[{KindKey(level.purchase.kind), level.purchase.id}] =
                Gain(base, probe.Measure([&](GameData& d) { NextLevel(d, level.purchase); }));
    }
    std::set<int32_t> skip;  // skills whose row did not come up on their tab this second
    for (int bought = 0; bought < kPurchasesPerSecond;) {
        const Game& g = session.game();
        if (g.TopSurface() != InputSurface::Main) return;
        const ExpLevel* best = nullptr;
        double bestWorth = 0;
        const ExpLevel* cheapest = nullptr;
        const auto levels = ExpLevels(g);
        for (const ExpLevel& level : levels) {
            const Purchase& p = level.purchase;
            if (p.kind == Purchase::Kind::Skill && skip.contains(p.id)) continue;
            const auto known = expGains_.find({KindKey(p.kind), p.id});
            // A level that was listed only after the last probe has no entry and counts as 0, so
            // until the next one it can be bought only as the cheapest.
            const double gain = known == expGains_.end() ? 0 : known->second;
            if (level.affordable && (!cheapest || p.price < cheapest->purchase.price)) cheapest = &level;
            // A gain of 0.02 for 100 Exp beats 0.05 for 500: 0.0002 against 0.0001 per Exp.
            if (gain > 0 && level.affordable && gain / p.price > bestWorth) {
                best = &level;
                bestWorth = gain / p.price;
            }
        }
        // Nothing affordable that the statistics value: the cheapest (an unlock, say).
        const ExpLevel* pick = best ? best : cheapest;
        if (!pick) return;
        const Purchase p = pick->purchase;
        if (!Open(session, p)) {
            if (p.kind == Purchase::Kind::Hero) return;
            skip.insert(p.id);
            continue;
        }
        const Command buy = p.kind == Purchase::Kind::Hero ? Command{cmd::HeroLvUp{p.id}} : Command{cmd::SkillLvUp{p.id}};
        if (!Buy(session, buy)) return;
        CountPurchase();
        ++bought;
    }
}

// Gives how many times the holding covers the price: 500 held and a price of 50 give 10. This
// makes prices in different currencies comparable, as each is set against its own stock. 0 covers
// an empty holding and a price of 0, which would otherwise mean a division by 0.
double WholeGame::Worth(const Game& g, const Offer& offer) {
    const double held = HeldOf(g.gameData, offer.currency);
    if (held <= 0 || offer.price <= 0) return 0;
    return 1 / (offer.price / held);  // scaled by the gain in BuyFromList
}

// Buys the best-scoring offer of `list` again and again, up to kPurchasesPerSecond, and returns
// how many were bought. The page must be open already. `share` limits the spending per currency to
// that part of what was held at the start: with 0.1 and 10000 held, three levels at 300 fit and a
// fourth would pass 1000.
int WholeGame::BuyFromList(session::Session& session, const std::function<std::vector<Offer>()>& list,
                           double share) {
    StatsProbe probe(session.game());
    // Measured once per call, so after the first purchase the gains are still compared with this
    // starting output.
    const PartyOutput base = probe.Measure([](GameData&) {});
    const Amounts heldAtStart = HeldNow(session.game().gameData);
    Amounts spentHere{};
    int bought = 0;
    while (bought < kPurchasesPerSecond) {
        const Game& g = session.game();
        // Built anew for each purchase, because the last one may have changed prices and what
        // Query accepts.
        const auto offers = list();
        const Offer* best = nullptr;
        // Starts below 0 so that an offer whose worth is 0 can still be chosen if it is the only
        // one.
        double bestScore = -1;
        for (const Offer& offer : offers) {
            const int at = CurrencyIndex(offer.currency);
            if (at < 0) continue;
            const auto i = static_cast<size_t>(at);
            if (spentHere[i] + offer.price > share * heldAtStart[i]) continue;
            // A level the statistics do not show ranks below every one they do, by price.
            const double gain = Gain(base, probe.Measure(offer.next));
            const double score = (gain > 0 ? gain : 1e-12) * Worth(g, offer);
            if (score > bestScore) best = &offer, bestScore = score;
        }
        if (!best) break;
        const int at = CurrencyIndex(best->currency);
        const double before = HeldOf(g.gameData, best->currency);
        if (!Buy(session, best->press)) break;
        // Counts what really left the holding, not the price on the list.
        spentHere[static_cast<size_t>(at)] += before - HeldOf(session.game().gameData, best->currency);
        ++bought;
    }
    return bought;
}

void WholeGame::SpendTheRest(session::Session& session) {
    FireSummonActives(session);
    // Stays true until the next call, so that BuyWithAmbition can join the round in the same
    // second.
    roundThisSecond_ = session.Seconds() >= nextRound_;
    if (!roundThisSecond_) return;
    nextRound_ = session.Seconds() + kRoundSeconds;
    ArrangeParty(session);
    ArtifactRound(session);
    // Has to come straight after ArtifactRound, while the artifact page is still open; without
    // that page it does nothing.
    ExchangeIdleStones(session);
    CloseWhatLiesOver(session);
    SummonRound(session);
    CloseWhatLiesOver(session);
    HeroSkillRound(session);
    CloseWhatLiesOver(session);
}

// Looks for a better party when the round or the number of unlocked heroes has changed since the
// last settled arrangement. If a page or tab cannot be opened, arrangedFor_ stays as it was and
// the next round tries again.
void WholeGame::ArrangeParty(session::Session& session) {
    const Game& g = session.game();
    const GameData& d = g.gameData;
    // Entry 0 is skipped, as hero ids start at 1.
    const int64_t unlocked = std::count_if(d.HeroLv.begin() + 1, d.HeroLv.end(), [](int64_t lv) { return lv >= 1; });
    const std::pair<int64_t, int64_t> moment{d.Round, unlocked};
    if (moment == arrangedFor_) return;
    const Party better = BetterParty(g);
    bool same = true;
    for (size_t a = 1; a <= 8; ++a) same = same && better[a] == d.HeroSet[a];
    if (same) {
        arrangedFor_ = moment;
        return;
    }
    // The editor is the hero page's third tab; each changed area is picked as a player picks it.
    if (!OpenPage(session, kHeroPage) || !g.main.screen.sysMenu.Menu1_0) return;
    if (!g.heroData.formation.visible && !session.Apply(cmd::HeroMenuSelect{2})) return;
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t hero = better[static_cast<size_t>(area)];
        // Compared with the editor's own slots, so areas that already show the wanted hero need no
        // press.
        if (g.heroData.HeroEdit[static_cast<size_t>(area)] == hero) continue;
        if (!session.Apply(cmd::ShowHeroFormationMenu{area})) break;
        const Command pick = cmd::SetFormationHero{hero};
        if (!Accepted(g, pick) || !session.Apply(pick)) {
            // A refused hero ends the picking, but the picks made before it can still be applied
            // below.
            session.Apply(cmd::FormationOnChange{});
            break;
        }
    }
    const Command apply = cmd::DoFormationSet{};
    if (Accepted(g, apply) && session.Apply(apply)) {
        ++arrangements_;
        arrangedFor_ = moment;
    }
    // Goes back to the hero list whether or not the new party was accepted.
    session.Apply(cmd::HeroMenuSelect{0});
}

// Called every second, not only in a round, so an active is used soon after it becomes ready. It
// goes through Buy because the actives have a price, which belongs in the spending.
void WholeGame::FireSummonActives(session::Session& session) {
    for (int32_t act = 0; act <= 14; ++act) {
        const Command fire = cmd::UseSummonSkill{act};
        if (!Accepted(session.game(), fire)) continue;
        if (Buy(session, fire)) ++summonActives_;
    }
}


// Visits each visible tab and buys from it before moving on. A tab or set that cannot be opened is
// passed over, and the others still get their turn.
void WholeGame::ArtifactRound(session::Session& session) {
    if (!OpenPage(session, kArtifactPage)) return;
    const Game& g = session.game();
    const ArtifactScreen& s = g.tactics.artifactScreen;
    for (int32_t tab = 1; tab <= kArtifactTabs; ++tab) {
        if (!s.tabVisible[static_cast<size_t>(tab)]) continue;
        if (s.tab != tab) {
            // When the tabs sit in a drop-down, it has to be open before one of them can be
            // chosen.
            if (s.tabsInDropDown && !s.dropDownOpen && !session.Apply(cmd::神器种类下拉菜单{})) continue;
            if (!session.Apply(cmd::ArtifactsMenuSelect{tab})) continue;
        }
        if (tab != kSpecialTab) {
            artifacts_ += BuyFromList(session, [&g, tab] {
                return OffersOf(
                    g, 0, kArtifactCount - 1,
                    [&g, tab](int32_t id) -> std::optional<Command> {
                        // The ids run over all ordinary artifacts, so those of other tabs are
                        // sorted out here.
                        if (g.tactics.artifactScreen.rows[static_cast<size_t>(id)].tab != tab) return std::nullopt;
                        return cmd::ArtifactsLvUp{id};
                    },
                    [&g](int32_t id) { return Of(g.tactics.ArtifactsLvUpCost(id)); },
                    [](GameData& d, int32_t id) -> int32_t& { return At(d.ArtifactsLv, id); });
            });
            continue;
        }
        for (int32_t set = 1; set <= kSpecialSets; ++set) {
            if (!s.subListVisible[static_cast<size_t>(set)]) continue;
            if (s.subList != set && !session.Apply(cmd::ArtifactsSPMenuSelect{set})) continue;
            artifacts_ += BuyFromList(session, [&g, set] {
                return OffersOf(
                    g, 0, kSpecialRows[static_cast<size_t>(set)] - 1,
                    [set](int32_t id) -> std::optional<Command> { return cmd::ArtifactsSPLvUp{id, set}; },
                    [&g, set](int32_t id) { return Of(g.tactics.ArtifactsSPLvUpCost(id, set)); },
                    [set](GameData& d, int32_t id) -> int32_t& {
                        // Must match the set numbers of the command: each set keeps its levels in
                        // an array of its own.
                        return At(set == 1 ? d.UrsaMajorLv : set == 2 ? d.ZodiacLv : d.PtolemyLv, id);
                    });
            });
        }
    }
}

void WholeGame::ExchangeIdleStones(session::Session& session) {
    // Stones of a kind that buys nothing listed go up to the next kind, 100 for one.
    const Game& g = session.game();
    if (!g.tactics.ArtifactPageOpen()) return;
    const Amounts cheapest = CheapestPrices(g);
    const Command stockList = cmd::StoneListMenuOpen{};
    // Goes upwards, so stones gained from one kind can move on in the same call: 10000 of type 1
    // become 100 of type 2, enough for one more exchange if type 2 buys nothing either.
    for (int32_t type = 1; type <= 4; ++type) {
        // A price above 0 means that something listed costs this kind, so it is kept even if the
        // stock does not cover it yet. The index needs a column for each of the codes 1 to 4.
        if (cheapest[static_cast<size_t>(CurrencyIndex(type))] > 0) continue;
        if (g.gameData.TomeStone[static_cast<size_t>(type)] < 100) continue;
        if (!g.tactics.StoneListOnScreen() && !(Accepted(g, stockList) && session.Apply(stockList))) return;
        // The largest multiple goes first and the smaller ones take what it leaves, each with its
        // own limit of presses.
        for (int32_t times : {100, 10, 1}) {
            const Command exchange = cmd::TomeStoneChange{type, times};
            for (int n = 0; n < kPurchasesPerSecond && Accepted(g, exchange); ++n)
                if (!Buy(session, exchange)) break;
        }
    }
    // The command that brought the stone list up also puts it away.
    if (g.tactics.StoneListOnScreen()) session.Apply(stockList);
}

// Buys summons first and then, if its menu is there, blue magic. Blue magic costs Exp, which hero
// and skill levels need as well, so it gets only kBlueMagicShare of the holding.
void WholeGame::SummonRound(session::Session& session) {
    if (!OpenPage(session, kSummonPage)) return;
    const Game& g = session.game();
    if (!g.summon.MenuOnScreen(1) && !session.Apply(cmd::SummonMenuSelect{1})) return;
    if (g.summon.screen.翻页层 && g.summon.NowPage != 0) session.Apply(cmd::SummonPage{0});
    summons_ += BuyFromList(session, [&g] {
        return OffersOf(
            g, 1, 31, [](int32_t id) -> std::optional<Command> { return cmd::SummonLvUp{id}; },
            [&g](int32_t id) {
                const SummonPrice p = g.summon.SummonLvUpCost(id);
                return Priced{static_cast<double>(p.price), p.currency};
            },
            [](GameData& d, int32_t id) -> int32_t& { return At(d.SummonLv, id); });
    });
    if (!g.main.screen.sysMenu.Menu4_3 || !session.Apply(cmd::SummonMenuSelect{3})) return;
    blueMagic_ += BuyFromList(
        session,
        [&g] {
            return OffersOf(
                g, 0, Summon::BlueMagicMax, [](int32_t id) -> std::optional<Command> { return cmd::BlueMagicLvUp{id}; },
                [&g](int32_t id) { return Priced{g.summon.BlueMagicLvUpCost(id), kExpCode}; },
                [](GameData& d, int32_t id) -> int32_t& { return At(d.BlueMagicLv, id); });
        },
        kBlueMagicShare);
}

// Opens the panel of each party hero in turn and buys from that hero's skill list. The command
// carries only the skill's number, so the right hero's panel must be the open one, while price and
// level are taken by hero.
void WholeGame::HeroSkillRound(session::Session& session) {
    for (int32_t area = 1; area <= 8; ++area) {
        const Game& g = session.game();
        const int32_t hero = g.gameData.HeroSet[static_cast<size_t>(area)];
        if (hero <= 0 || g.gameData.HeroLv[static_cast<size_t>(hero)] <= 0) continue;
        if (!OpenPage(session, kHeroPage)) return;
        if (g.heroData.listScreen.tab != 0 && !session.Apply(cmd::HeroMenuSelect{0})) return;
        if (!session.Apply(cmd::JobInfOpen{hero})) continue;
        if (!g.main.jobPanel.heroSkillButton) {  // none before the game's later stages
            CloseWhatLiesOver(session);
            // Ends the whole round: a missing button is taken to hold for the remaining heroes
            // too.
            return;
        }
        if (session.Apply(cmd::ShowAllHeroSkillList{})) {
            heroSkills_ += BuyFromList(session, [&g, hero] {
                return OffersOf(
                    g, 0, HeroData::HeroSkillMax,
                    [](int32_t skill) -> std::optional<Command> { return cmd::HeroSkillLvUp{skill}; },
                    [&g, hero](int32_t skill) { return Of(g.heroData.HeroSkillLvUpCost(hero, skill)); },
                    [hero](GameData& d, int32_t skill) -> int32_t& { return At(d.HeroSkill[static_cast<size_t>(hero)], skill); });
            });
        }
        // The panel has to be closed before the next hero's page and list can be used.
        CloseWhatLiesOver(session);
    }
}

void WholeGame::BuyWithAmbition(session::Session& session) {
    // Each tree's list, once a round; the rest of the time the Ambition gathers.
    if (!roundThisSecond_) return;
    const Game& g = session.game();
    if (g.TopSurface() != InputSurface::Main || !OpenPage(session, kPrestigePage)) return;
    if (g.tactics.trees.tab != 1 && !session.Apply(cmd::YabouMenuSelect{1})) return;
    const Command startItem = cmd::YabouLvUp{0};
    // Item 0 is bought ahead of the ranking, as long as it is accepted.
    for (int n = 0; n < kPurchasesPerSecond && Accepted(g, startItem); ++n) {
        if (!Buy(session, startItem)) break;
        ++trees_;
        CountAmbitionPurchase();
    }
    // Ambition is saved for the start-level item while its price is within reach.
    const double startPrice = g.tactics.YabouLvUpCost(0);
    // With 50 held, a price of 400 is within 10 times the holding and is saved for; at 600 the
    // Ambition goes to the other items instead.
    const bool saving = g.tactics.trees.yabou[0].visible && startPrice > g.gameData.Yabou &&
                        startPrice <= kStartItemReach * g.gameData.Yabou;
    if (!saving) {
        const int n = BuyFromList(session, [&g] {
            return OffersOf(
                g, 1, Tactics::YabouMax, [](int32_t id) -> std::optional<Command> { return cmd::YabouLvUp{id}; },
                [&g](int32_t id) { return Priced{g.tactics.YabouLvUpCost(id), currency::kYabou}; },
                [](GameData& d, int32_t id) -> int32_t& { return At(d.YabouLv, id); });
        });
        trees_ += n;
        // These purchases count both in trees_ and in the Ambition counter; those of the two lists
        // below go into trees_ only.
        for (int k = 0; k < n; ++k) CountAmbitionPurchase();
    }
    // Paid in a currency of its own, so this list is bought from even while Ambition is being
    // saved.
    if (session.Apply(cmd::YabouMenuSelect{2})) {
        trees_ += BuyFromList(session, [&g] {
            return OffersOf(
                g, 0, Tactics::LeaderNumMax, [](int32_t id) -> std::optional<Command> { return cmd::LeaderLvUp{id}; },
                [&g](int32_t id) { return Priced{g.tactics.LeaderLvUpCost(id), kLeaderCode}; },
                [](GameData& d, int32_t id) -> int32_t& { return At(d.LeaderLv, id); });
        });
    }
    // Costs Ambition like the first list, so it waits while saving.
    if (!saving && g.main.screen.sysMenu.Menu5_3 && session.Apply(cmd::YabouMenuSelect{3})) {
        trees_ += BuyFromList(session, [&g] {
            return OffersOf(
                g, 0, Tactics::RoadNumMax, [](int32_t id) -> std::optional<Command> { return cmd::RoadLvUp{id}; },
                [&g](int32_t id) { return Priced{g.tactics.RoadLvUpCost(id), currency::kYabou}; },
                [](GameData& d, int32_t id) -> int32_t& { return At(d.RoadLv, id); });
        });
    }
    CloseWhatLiesOver(session);
}

// Sets the difficulty choice to 1 where it is offered, then leaves the start level to Autoplay's
// version, which takes the last option.
void WholeGame::ChooseRestart(session::Session& session) {
    const Game& g = session.game();
    const ReStartScreen& s = g.reStart.screen;
    if (s.NextHardSetGrid && s.NextHardSet != 1) session.Apply(cmd::难度选择时{1});
    Autoplay::ChooseRestart(session);
}

}  // namespace tq::sim
