/*
 * Applies each command to a game of its own and compares text snapshots taken after setup and
 * after the command.
 */
#include "support/refusals.h"

#include <gtest/gtest.h>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"

namespace tq::testing {

std::string Snapshot(Game& g) { return SerializeBody(g.gameData) + DumpScreens(g).dump(); }

void ExpectRefusals(std::span<const RefusalCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        c.setup(t);
        const std::string before = Snapshot(*t.game);
        // Drops whatever setup logged, so the count below covers the command alone.
        t.env.log.lines.clear();
        const Outcome outcome = t.game->Apply(c.command);
        EXPECT_EQ(outcome.code(), c.code) << RefusalCodeName(outcome.code());
        EXPECT_EQ(Snapshot(*t.game), before);
        EXPECT_FALSE(t.game->QuitRequested());
        // Fatal because the first line is read next; a wrong count also leaves the later cases
        // unrun.
        ASSERT_EQ(t.env.log.lines.size(), 1u);
        const auto& line = t.env.log.lines[0];
        EXPECT_EQ(line.level, platform::LogLevel::Warning);
        EXPECT_EQ(line.message, "拒绝命令 " + FormatCommand(c.command) + "：" + outcome.refusal.text);
    }
}

}  // namespace tq::testing
