#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// A routine's local whose destructor reaches a manager, as a battle routine's clean-up that
// shows a message would.
struct ShowsAMessageWhenDestroyed {
    Help* help;
    ~ShowsAMessageWhenDestroyed() { help->GetHelp(std::string(64, 'x')); }
};

engine::Routine HoldUntilCancelled(Help& help) {
    ShowsAMessageWhenDestroyed guard{&help};
    for (;;) co_await engine::NextFrame();
}

TEST(GameLifetime, DestroyingTheGameEndsItsRoutinesWhileTheManagersStillExist) {
    testing::TestPlatform env;
    auto game = std::make_unique<Game>(env.platform, 1);
    game->help.GetHelp(std::string(64, 'y'));  // a text on the heap, freed with Help
    game->engine.Spawn(HoldUntilCancelled(game->help));
    game->Frame(1.0 / 60);
    game.reset();  // under AddressSanitizer a frame outliving Help would be a use after free
    SUCCEED();
}

engine::Routine MoveHero(engine::Node& hero, int& moves) {
    for (;;) {
        co_await engine::Seconds(0.1);
        hero.position.x += 1;
        ++moves;
    }
}

TEST(GameLifetime, ARoutineOwnedByABattleNodeEndsWithTheNode) {
    testing::TestGame t;
    Game& g = *t.game;
    engine::Node& effect = g.war.nodes.HeroObject[1]->AddChild("effect");
    int moves = 0;
    g.engine.Start(MoveHero(effect, moves), effect);
    for (int i = 0; i < 8; ++i) g.Frame(1.0 / 60);
    EXPECT_EQ(moves, 1);
    effect.Destroy();
    for (int i = 0; i < 30; ++i) g.Frame(1.0 / 60);
    EXPECT_EQ(moves, 1);
}

TEST(GameLifetime, AMigrationAsksForAReloadInsteadOfStartingTheGame) {
    testing::TestGame t;
    t.game->main.NewGame();
    ASSERT_TRUE(t.game->save.SaveGame());
    t.Reload();
    t.game->save.SaveChange = true;  // as the legacy reader leaves it
    t.game->main.ContinueGame();
    EXPECT_TRUE(t.game->ReloadRequested());
    EXPECT_FALSE(t.game->save.SaveChange);
}

}  // namespace
}  // namespace tq
