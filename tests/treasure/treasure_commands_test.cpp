// The box commands' rules: what the screens could not have produced is refused and changes
// nothing; the back key leaves the box screen.
#include "core/command_text.h"
#include "support/refusals.h"
#include "treasure_fixture.h"

namespace tq {
namespace {

using testing::ExpectRefusals;
using testing::RefusalCase;
using testing::TestGame;

// Puts a new game on the main screen. The commands run in the order the surfaces stand in front of
// the player, and each must be accepted before the next. A failed ASSERT leaves only this helper,
// so the calling test carries on.
void OnMainScreen(TestGame& t) {
    ASSERT_TRUE(t.game->Apply(cmd::CloseAllowMenu{}));
    ASSERT_TRUE(t.game->Apply(cmd::NewGame{}));
    ASSERT_TRUE(t.game->Apply(cmd::CloseTeach{}));
    t.data().TreasureAll[0] = 1;  // past the box tutorial
}

// Writes the count straight into the record, then refreshes the main screen, because the box
// buttons follow the record only after a refresh. The type becomes an array index and must not be
// negative.
void WithBoxes(TestGame& t, int32_t type, int32_t count) {
    OnMainScreen(t);
    t.data().TreasureHave[static_cast<size_t>(type)] = count;
    t.game->main.刷新显示();
}

// One box of type 0 in a new game: no card, no rare item and no second box to open next. The
// NotShown rows below rely on that.
void WithABoxOpen(TestGame& t) {
    WithBoxes(t, 0, 1);
    ASSERT_TRUE(t.game->Apply(cmd::OnTreasureBoxClicked{0}));
}

// Each row names a setup, a command and the refusal it must get. OutOfRange is for an argument no
// button has, NotShown for a button that is absent, and OtherSurface for a command whose screen is
// not in front. Type 1 is out of range even with three boxes held.
TEST(TreasureCommands, RefuseWhatTheScreensCouldNotHaveProducedAndChangeNothing) {
    const RefusalCase cases[] = {
        {"box button without boxes", OnMainScreen, cmd::OnTreasureBoxClicked{0}, RefusalCode::NotShown},
        {"box type without a button", [](TestGame& t) { WithBoxes(t, 1, 3); }, cmd::OnTreasureBoxClicked{1},
         RefusalCode::OutOfRange},
        {"box button under the settings",
         [](TestGame& t) {
             // A box is held, so the settings in front are what the refusal is about.
             WithBoxes(t, 0, 1);
             t.game->Apply(cmd::ShowSetMenu{});
         },
         cmd::OnTreasureBoxClicked{0}, RefusalCode::OtherSurface},
        {"box button while the box screen is open", WithABoxOpen, cmd::OnTreasureBoxClicked{0}, RefusalCode::OtherSurface},
        {"take with no box open", OnMainScreen, cmd::OnSelectTreasure{0}, RefusalCode::OtherSurface},
        {"take a fourth treasure", WithABoxOpen, cmd::OnSelectTreasure{3}, RefusalCode::OutOfRange},
        {"take under the box tutorial",
         [](TestGame& t) {
             // WithBoxes marks the first box as opened, so the mark is taken back afterwards and
             // before the box opens. Otherwise no tutorial would cover the box screen.
             WithBoxes(t, 0, 1);
             t.data().TreasureAll[0] = 0;
             t.game->Apply(cmd::OnTreasureBoxClicked{0});
         },
         cmd::OnSelectTreasure{0}, RefusalCode::OtherSurface},
        {"card without a card", WithABoxOpen, cmd::GetCard{}, RefusalCode::NotShown},
        {"rare item without one", WithABoxOpen, cmd::GetRare{}, RefusalCode::NotShown},
        {"open-next with a single box", WithABoxOpen, cmd::OpenNext{true}, RefusalCode::NotShown},
        {"open-all without its button",
         [](TestGame& t) {
             WithBoxes(t, 0, 5);
             t.game->Apply(cmd::OnTreasureBoxClicked{0});
         },
         cmd::AutoOpenAllTreasure{0}, RefusalCode::NotShown},
        {"open-all of another box type",
         [](TestGame& t) {
             // The box on screen is of type 0 while the command names type 2, so the argument
             // itself is refused.
             WithBoxes(t, 0, 5);
             t.data().YabouLv[0] = 9;
             t.game->Apply(cmd::OnTreasureBoxClicked{0});
         },
         cmd::AutoOpenAllTreasure{2}, RefusalCode::OutOfRange},
        {"leave a box screen that is not open", OnMainScreen, cmd::CloseTreasureBox{}, RefusalCode::OtherSurface},
        {"close a summary that is not open", OnMainScreen, cmd::CloseAutoOpenList{}, RefusalCode::OtherSurface},
        {"a treasure's text without its picture", OnMainScreen, cmd::TreasureInf{1}, RefusalCode::NotShown},
        {"a treasure's text under the settings",
         [](TestGame& t) {
             // The row above sends the same command with nothing in front and gets NotShown. Here
             // OtherSurface wins, so the surface counts before the picture.
             OnMainScreen(t);
             t.game->Apply(cmd::ShowSetMenu{});
         },
         cmd::TreasureInf{1}, RefusalCode::OtherSurface},
        {"a rare drop's text without the summary", OnMainScreen, cmd::稀有掉落help{9000}, RefusalCode::OtherSurface},
        {"the treasure tab off the tactics page", OnMainScreen, cmd::ShowAllTreasureList{}, RefusalCode::NotShown},
    };
    ExpectRefusals(cases);
}

TEST(TreasureCommands, TheBackKeyLeavesTheBoxScreenWithoutAPrize) {
    TestGame t;
    WithBoxes(t, 0, 2);
    ASSERT_TRUE(t.game->Apply(cmd::OnTreasureBoxClicked{0}));
    EXPECT_EQ(t.game->TopSurface(), InputSurface::TreasureBox);
    // The back command may be empty, hence the check before it is dereferenced. It is then applied
    // like any other command.
    const auto back = t.game->BackCommand();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Command(cmd::CloseTreasureBox{}));
    ASSERT_TRUE(t.game->Apply(*back));
    EXPECT_EQ(t.game->TopSurface(), InputSurface::Main);
    // Two boxes are still held, and the 1 is the mark OnMainScreen wrote, not an opening.
    EXPECT_EQ(t.data().TreasureHave[0], 2);
    EXPECT_EQ(t.data().TreasureAll[0], 1);
}

TEST(TreasureCommands, AScriptOpensAndTakesBoxesLikeTheWindow) {
    TestGame t;
    WithBoxes(t, 2, 1);
    // Type 2 offers real treasures from boss level 35 on; below that, its slots hold the filler
    // with id 0.
    t.data().BossMaxLv = 40;
    std::string error;
    // Parses one script line and applies it. An ASSERT in here ends only the lambda, so later
    // lines still run after a failure.
    const auto run = [&](const std::string& line) {
        const auto c = ParseCommand(line, {}, error);
        ASSERT_TRUE(c) << line << ": " << error;
        ASSERT_TRUE(t.game->Apply(*c)) << line;
    };
    run("OnTreasureBoxClicked 2");
    // The id is read from the open box, so this line can only be built after the box was opened.
    // The text it shows covers the box screen and must be closed before a treasure can be taken.
    run("TreasureInf " + std::to_string(t.game->treasure.box.slots[1].treasureId));
    run("CloseHelp");
    run("OnSelectTreasure 0");
    EXPECT_EQ(t.data().TreasureHave[2], 0);
    EXPECT_EQ(t.data().TreasureAll[2], 1);
}

}  // namespace
}  // namespace tq
