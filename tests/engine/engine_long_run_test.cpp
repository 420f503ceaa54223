// What a long battle leans on: the engine's containers stay bounded under churn, and destroying a
// node kills exactly the tweens tied to it however their links were set and changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

// A damage number as the battle shows one, destroyed when its fade ends.
void DamageNumber(Engine& e, Node& area, int amount) {
    Node& text = area.AddChild("DamageTxt");
    text.text = std::to_string(amount);
    e.Tweens().MoveY(text, 80, 2).SetEase(Ease::Linear);
    e.Tweens().Fade(text, 0, 2).OnComplete([&text] { text.Destroy(); });
}

// A hero's turn: hesitate, dash out and back, strike; the hero node owns it.
Routine Attack(Engine& e, Node& hero, Node& area, double period) {
    for (int n = 1;; ++n) {
        co_await Seconds(period * (0.7 + 0.1 * (n % 5)));
        co_await e.Tweens().MoveX(hero, hero.position.x + 10, 0.08).SetUnscaled();
        co_await e.Tweens().MoveX(hero, hero.position.x - 10, 0.08).SetUnscaled();
        e.Tweens().Shake(hero, 0.2, 3, 20).SetId("shake");
        DamageNumber(e, area, n);
    }
}

// A short-lived effect node with a routine of its own, destroyed by that routine or by the area.
Routine Effect(Engine& e, Node& fx) {
    co_await e.Tweens().Scale(fx, 2, 0.3);
    co_await Seconds(0.2);
    fx.Destroy();
}

struct Sizes {
    size_t tweensStored = 0, nodes = 0, routines = 0, waitStorage = 0;
    void Grow(Engine& e) {
        tweensStored = std::max(tweensStored, e.Tweens().StoredCount());
        nodes = std::max(nodes, e.Tree().Count());
        routines = std::max(routines, e.Routines().Count());
        waitStorage = std::max(waitStorage, e.Routines().WaitStorage());
    }
};

TEST(LongRun, ChurnKeepsEveryContainerBounded) {
    Engine e(7);
    Node& area = e.Root().AddChild("WarArea");
    for (int i = 0; i < 9; ++i) {
        Node& hero = area.AddChild("hero");
        hero.position = {30.0f * i, 0};
        e.Start(Attack(e, hero, area, 0.6 + 0.07 * i), hero);
    }
    int frame = 0;
    auto step = [&] {
        if (frame % 20 == 0) {
            Node& fx = area.AddChild("fx");
            e.Start(Effect(e, fx), fx);
        }
        if (frame % 600 == 300) {  // now and then an effect is cut short with its routine
            auto children = area.Children();
            for (Node* n : children)
                if (n->name == "fx") n->Destroy();
        }
        ++frame;
        e.Frame(1.0 / 60);
    };
    Sizes first, later;
    for (int i = 0; i < 3 * 3600; ++i) {  // three minutes
        step();
        if (i >= 600) first.Grow(e);
    }
    for (int i = 0; i < 9 * 3600; ++i) {  // nine more
        step();
        later.Grow(e);
    }
    EXPECT_GT(first.tweensStored, 9u);
    EXPECT_LE(later.tweensStored, first.tweensStored);
    EXPECT_LE(later.nodes, first.nodes);
    EXPECT_LE(later.routines, first.routines);
    EXPECT_LE(later.waitStorage, first.waitStorage);
    e.Shutdown();
    e.Frame(1.0 / 60);
    EXPECT_EQ(e.Tweens().StoredCount(), 0u);
}

// Random tweens on random nodes with random links, some killed, some re-linked, some linked to a
// node already gone; then the nodes are destroyed one at a time and after each destruction every
// tween must be live exactly when nothing it is tied to is gone.
TEST(LongRun, DestroyingANodeKillsExactlyTheTweensTiedToItWhateverTheLinks) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        Engine e(seed);
        std::mt19937 rng(seed);
        std::vector<Node*> nodes;
        for (int i = 0; i < 12; ++i) nodes.push_back(&e.Root().AddChild("n" + std::to_string(i)));
        Node& gone = e.Root().AddChild("gone");
        struct Tracked {
            Tween tween;
            Node* target;
            Node* link;
            bool killed = false;
        };
        std::vector<Tracked> tracked;
        for (int i = 0; i < 200; ++i) {
            Node* target = nodes[rng() % nodes.size()];
            Tween t = e.Tweens().MoveX(*target, 5, 100);
            Node* link = nullptr;
            for (int links = static_cast<int>(rng() % 3); links > 0; --links) {
                link = nodes[rng() % nodes.size()];
                t.SetLink(*link);
            }
            tracked.push_back({t, target, link});
        }
        e.Frame(0.1);
        gone.Destroy();  // freed at the end of the next frame
        for (auto& t : tracked) {
            switch (rng() % 6) {
                case 0:
                    t.tween.Kill();
                    t.killed = true;
                    break;
                case 1:  // linked to a node already destroyed, then saved by a live link
                    t.tween.SetLink(gone);
                    t.link = nodes[rng() % nodes.size()];
                    t.tween.SetLink(*t.link);
                    break;
                case 2:  // doomed: killed at its next advance
                    t.tween.SetLink(gone);
                    t.link = &gone;
                    break;
                default: break;
            }
        }
        e.Frame(0.1);
        for (auto& t : tracked)
            if (t.link == &gone) t.killed = true;
        std::vector<Node*> destroyed;
        auto expectLive = [&] {
            for (const auto& t : tracked) {
                const bool tiedToGone =
                    std::count(destroyed.begin(), destroyed.end(), t.target) > 0 ||
                    (t.link && std::count(destroyed.begin(), destroyed.end(), t.link) > 0);
                EXPECT_EQ(t.tween.Active(), !t.killed && !tiedToGone);
            }
        };
        expectLive();
        std::shuffle(nodes.begin(), nodes.end(), rng);
        for (Node* n : nodes) {
            n->Destroy();
            destroyed.push_back(n);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(destroyed.size()) +
                         " nodes destroyed");
            expectLive();
            e.Frame(0.1);  // frees the node: a tween left writing to it would be caught here
        }
        EXPECT_EQ(e.Tweens().ActiveCount(), 0u);
    }
}

TEST(LongRun, AnUpdateRemovedBeforeAnotherThrowsStaysRemoved) {
    Engine e(1);
    std::vector<std::string> log;
    int victim = 0;
    e.AddUpdate([&](double) {
        log.push_back("first");
        e.RemoveUpdate(victim);
        if (e.FrameCount() == 1) throw std::runtime_error("update");
    });
    victim = e.AddUpdate([&](double) { log.push_back("victim"); });
    e.AddUpdate([&](double) { log.push_back("third"); });
    EXPECT_THROW(e.Frame(0.1), std::runtime_error);
    e.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "third"}));
}

}  // namespace
}  // namespace tq::engine
