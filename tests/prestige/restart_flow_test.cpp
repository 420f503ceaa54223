// The reset screen and the way a confirmed reset runs: the options, the transition and its
// capture, the presence check, a boss dying meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "persistence/save_codec.h"
#include "restart_fixture.h"

namespace tq {
namespace {

using testing::PrepareSecondRun;
using testing::ReStartTest;
using testing::ResetRun;
using testing::TestGame;

// One row of the start-level table: the drop-down must hold exactly `options`, in this order, when
// YabouLv[0] is yabou0.
struct OptionsCase {
    int32_t hard;  // the difficulty chosen in the drop-down
    int32_t yabou0;
    std::vector<int64_t> options;
};

class StartLevelOptions : public ReStartTest, public ::testing::WithParamInterface<OptionsCase> {};

// The options are rebuilt by a direct call, without opening the screen, so only the chosen
// difficulty and YabouLv[0] vary between rows. The drop-down's texts must be the same numbers in
// the same order, because the chosen value is an index into both lists.
TEST_P(StartLevelOptions, FollowTheMainAmbitionItem) {
    const OptionsCase& c = GetParam();
    d.YabouLv[0] = c.yabou0;
    r.screen.NextHardSet = c.hard;
    r.RefreshBossStartLvOptions();
    EXPECT_EQ(r.BossStartLvOptions, c.options);
    std::vector<std::string> texts;
    for (int64_t v : c.options) texts.push_back(std::to_string(v));
    EXPECT_EQ(r.screen.BossStartLvSet, texts);
    // A single start level leaves nothing to choose, so the drop-down is shown only from two
    // options on.
    EXPECT_EQ(r.screen.BossStartLvGrid, c.options.size() > 1);
    // -1 stands for no option chosen.
    EXPECT_EQ(r.screen.BossStartLvValue, -1);
}

// The rows sit on both sides of the steps. On difficulty 0, level 10 offers only 1 and level 11
// adds 51; 101 comes between 15 and 16, and 201 between 22 and 23. On difficulty 1 the steps come
// later: 51 between 32 and 33, 151 between 43 and 44, and 201 is not offered even at 44.
INSTANTIATE_TEST_SUITE_P(
    Table, StartLevelOptions,
    ::testing::Values(OptionsCase{0, 10, {1}}, OptionsCase{0, 11, {1, 51}}, OptionsCase{0, 15, {1, 51}},
                      OptionsCase{0, 16, {1, 51, 101}}, OptionsCase{0, 19, {1, 51, 101, 151}},
                      OptionsCase{0, 22, {1, 51, 101, 151}}, OptionsCase{0, 23, {1, 51, 101, 151, 201}},
                      OptionsCase{0, 44, {1, 51, 101, 151, 201}}, OptionsCase{1, 32, {1}},
                      OptionsCase{1, 33, {1, 51}}, OptionsCase{1, 38, {1, 51, 101}},
                      OptionsCase{1, 43, {1, 51, 101}}, OptionsCase{1, 44, {1, 51, 101, 151}}));

// At level 44 the options on difficulty 0 are 1, 51, 101, 151 and 201, so a run that started at
// 151 gets index 3.
TEST_F(ReStartTest, TheRunsOwnStartLevelStaysChosenOnItsDifficulty) {
    d.YabouLv[0] = 44;
    d.BossStartLv = 151;
    r.screen.NextHardSet = 0;
    r.RefreshBossStartLvOptions();
    EXPECT_EQ(r.screen.BossStartLvValue, 3);
    // Not on the other difficulty, and not for a start the drop-down does not hold.
    r.screen.NextHardSet = 1;
    // Difficulty 1 at level 44 also offers 151, and also at index 3. The choice is still dropped,
    // because the run itself is on difficulty 0; a match on the level alone is not enough.
    r.RefreshBossStartLvOptions();
    EXPECT_EQ(r.screen.BossStartLvValue, -1);
    // 60 lies between two offered starts and is not rounded to either of them.
    d.BossStartLv = 60;
    r.screen.NextHardSet = 0;
    r.RefreshBossStartLvOptions();
    EXPECT_EQ(r.screen.BossStartLvValue, -1);
}

// The level limit is checked at two points. On Normal, ShowReStartMenu itself refuses to open
// below 15; on Hard it opens, and DoReStart is what refuses.
TEST_F(ReStartTest, TheScreenShowsTheGainFromLevel15OnNormal) {
    d.BossLv = 14;
    r.ShowReStartMenu();
    EXPECT_FALSE(r.screen.ReStartMenu);
    d.BossLv = 100;
    r.ShowReStartMenu();
    ASSERT_TRUE(r.screen.ReStartMenu);
    EXPECT_EQ(r.screen.ReStartGetTxt, "本周目进度 BossLv 100\n你将获得495野望");
    // At GameStage 15 the difficulty drop-down stays hidden; the later part of the test raises the
    // stage to 20 to see it.
    EXPECT_FALSE(r.screen.NextHardSetGrid);
    // The panel's offset may differ from one opening to the next, so only its half-open range is
    // checked: the lower bound can occur, the upper cannot.
    EXPECT_GE(r.screen.offset.x, -70);
    EXPECT_LT(r.screen.offset.x, 70);
    EXPECT_GE(r.screen.offset.y, -250);
    EXPECT_LT(r.screen.offset.y, 250);
    // Hard opens at any level, and offers its own starts.
    r.CloseReStartMenu();
    d.Hard = 1;
    d.GameStage = 20;
    d.BossLv = 30;
    d.YabouLv[0] = 33;
    r.ShowReStartMenu();
    ASSERT_TRUE(r.screen.ReStartMenu);
    EXPECT_EQ(r.screen.ReStartGetTxt, "本周目进度 BossLv 30\n你将获得0野望");
    EXPECT_TRUE(r.screen.NextHardSetGrid);
    // The drop-down starts on the run's own difficulty, and the start levels are built for it:
    // YabouLv[0] at 33 gives 1 and 51 on Hard.
    EXPECT_EQ(r.screen.NextHardSet, 1);
    EXPECT_EQ(r.BossStartLvOptions, (std::vector<int64_t>{1, 51}));
    // Confirming below 15 does nothing.
    r.CloseReStartMenu();
    // Hard is still set, so the screen opens at level 10 and the refusal has to come from the
    // confirm.
    d.BossLv = 10;
    r.ShowReStartMenu();
    ASSERT_TRUE(r.screen.ReStartMenu);
    r.DoReStart();
    Frames(3);
    EXPECT_EQ(d.BossLv, 10);
    EXPECT_EQ(d.Round, 2);
}

// Opening the screen is what moves GameStage from 19 to 20, and the lesson is tied to that step.
// On the second opening the stage is already 20, so nothing is taught again.
TEST_F(ReStartTest, ClearingNormalTeachesHardOnceAndOffersIt) {
    d.BossLv = 501;
    d.BossMaxLv = 501;
    d.GameStage = 19;
    r.ShowReStartMenu();
    EXPECT_EQ(d.GameStage, 20);
    EXPECT_TRUE(g.help.screen.teach.visible);
    EXPECT_TRUE(g.help.screen.teach.text.starts_with("你已经打倒了全部的敌人\n"));
    EXPECT_TRUE(g.main.screen.sysMenu.Menu5_3);
    EXPECT_TRUE(r.screen.NextHardSetGrid);
    EXPECT_EQ(r.screen.NextHardSet, 0);
    g.help.CloseTeach();
    r.CloseReStartMenu();
    r.ShowReStartMenu();
    EXPECT_FALSE(g.help.screen.teach.visible);
}

// A capture that answers when told, and remembers what the battle showed when it was asked.
struct HeldCapture : platform::FrameCapture {
    // Callbacks not yet answered; a reset that waits for its picture is held here until Answer
    // runs.
    std::vector<std::function<void(platform::CaptureResult)>> pending;
    std::vector<bool> captionAtRequest;
    // Must be set before the first request, since RequestCapture reads the caption through it.
    const War* war = nullptr;
    void RequestCapture(std::function<void(platform::CaptureResult)> done) override {
        captionAtRequest.push_back(war->screen.通关文字);
        pending.push_back(std::move(done));
    }
    // Answers every waiting request with the same result. The picture is filled in for a failure
    // as well, so the code under test has to go by `ok` and not by the presence of pixels.
    void Answer(bool ok) {
        platform::CaptureResult r;
        r.ok = ok;
        r.error = ok ? "" : "读取画面失败";
        // Two pixels by one, at three bytes each, make the six bytes.
        r.picture = {2, 1, {1, 2, 3, 4, 5, 6}};
        for (auto& p : pending) p(r);
        pending.clear();
    }
};

// Follows one reset through its stages: confirm, request at the end of a frame, wait, answer, new
// run, and the picture's removal. The caption is switched on first, so that finding it off at the
// request proves the reset hid it.
TEST_F(ReStartTest, TheCaptureIsOfAFrameWithoutTheCaptionAndTheResetWaitsForIt) {
    HeldCapture capture;
    capture.war = &g.war;
    t.env.platform.capture = &capture;
    g.war.screen.通关文字 = true;
    r.ShowReStartMenu();
    r.DoReStart();
    EXPECT_TRUE(capture.pending.empty());  // not before the end of a frame
    Frames(1);
    ASSERT_EQ(capture.pending.size(), 1u);
    EXPECT_FALSE(capture.captionAtRequest[0]);
    // Five more frames bring no progress: the wait has no short timeout that would let the reset
    // run without its picture.
    Frames(5);
    EXPECT_EQ(d.BossLv, 100);  // waiting for the picture
    EXPECT_TRUE(r.ResetRunning());
    capture.Answer(true);
    Frames(1);
    EXPECT_EQ(d.BossLv, 1);
    EXPECT_FALSE(r.screen.ReStartMenu);
    // The picture spins away over 1.5 s, then it and its pixels are gone.
    const engine::Node* image = r.effectCanvas->Find("TimeWarpImage");
    ASSERT_NE(image, nullptr);
    // The node refers to the texture by capturedId, so the id must be the one the texture was
    // captured under.
    EXPECT_EQ(image->picture, (engine::Picture{"TimeWarpCapture", r.capturedId}));
    ASSERT_TRUE(r.capturedTexture);
    EXPECT_EQ(r.capturedTexture->width, 2);
    // About halfway through the 1.5 s, the picture must be shrinking, turning and fading all at
    // once.
    Frames(45);
    EXPECT_LT(image->scale.x, 1);
    EXPECT_GT(image->rotation, 0);
    EXPECT_LT(image->alpha, 1);
    // With the 46 frames already run since the answer this makes 96, or 1.6 s, just past the end
    // of the effect.
    Frames(50);
    // The node is looked up again here because the `image` pointer may not be read once the effect
    // has ended.
    EXPECT_EQ(r.effectCanvas->Find("TimeWarpImage"), nullptr);
    EXPECT_FALSE(r.capturedTexture);
    // The platform holds only a pointer to the local capture, and the game outlives it, so the
    // pointer is cleared before the capture goes.
    t.env.platform.capture = nullptr;
}

// The picture is only decoration: a failure costs the effect and leaves a warning carrying the
// platform's own error text, while the new run starts as usual.
TEST_F(ReStartTest, AFailedCaptureIsLoggedAndTheResetGoesOn) {
    HeldCapture capture;
    capture.war = &g.war;
    t.env.platform.capture = &capture;
    r.ShowReStartMenu();
    r.DoReStart();
    Frames(1);
    capture.Answer(false);
    Frames(1);
    EXPECT_EQ(d.BossLv, 1);
    EXPECT_EQ(r.effectCanvas->Find("TimeWarpImage"), nullptr);
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning, "PlayTimeWarp failed, restart continues: 读取画面失败"));
    t.env.platform.capture = nullptr;
}

// No capture is installed here. The expected 486 x 864 is what CaptureSize gives for a 540 x 960
// screen without a target: 540 x 0.9 and 960 x 0.9.
TEST_F(ReStartTest, HeadlessTheTransitionPlaysOnABlankPictureOfTheCaptureSize) {
    r.ShowReStartMenu();
    r.DoReStart();
    Frames(2);
    ASSERT_TRUE(r.capturedTexture);
    EXPECT_EQ(r.capturedTexture->width, 486);
    EXPECT_EQ(r.capturedTexture->height, 864);
    EXPECT_EQ(r.capturedTexture->rgb.size(), 486u * 864u * 3u);
    EXPECT_NE(r.effectCanvas->Find("TimeWarpImage"), nullptr);
}

// The numbers and words still rising when a reset ends go with the old run; taking them off
// is presentation only: the record and the game's draws are those of a reset without them.
TEST(ReStartTexts, TheOldRunsNumbersGoWithItAndNothingElseChanges) {
    TestGame floating, plain;
    for (TestGame* t : {&floating, &plain}) PrepareSecondRun(*t->game);
    War& war = floating.game->war;
    war.ShowDamageTxt(1234, 0, 1, "");
    war.ShowDamageTxt(-50, 1, 0, "");
    war.文字动画(2, 3, 1, "追击");
    const auto texts = [&war] {
        size_t n = 0;
        for (engine::Node* parent : {war.nodes.Boss, war.nodes.HeroObject[1], war.nodes.HeroObject[2]})
            for (const engine::Node* child : parent->Children()) n += child->name == "DamageTxt";
        return n;
    };
    ASSERT_EQ(texts(), 3u);
    for (TestGame* t : {&floating, &plain}) ResetRun(*t->game);
    EXPECT_EQ(texts(), 0u);
    EXPECT_EQ(SerializeBody(floating.data()), SerializeBody(plain.data()));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(floating.game->engine.Rand().Range(0, 1 << 30), plain.game->engine.Rand().Range(0, 1 << 30));
}

TEST(CaptureSize, TheSmallerOfScreenAndTargetOr90PercentWithoutOne) {
    using platform::CaptureSize;
    using platform::PixelSize;
    const auto eq = [](PixelSize a, PixelSize b) { return a.width == b.width && a.height == b.height; };
    EXPECT_TRUE(eq(CaptureSize({540, 960}, PixelSize{1080, 1920}), {540, 960}));
    // Each side takes its own minimum, 540 from the target and 1920 from the screen, so the
    // proportions are not kept.
    EXPECT_TRUE(eq(CaptureSize({1080, 1920}, PixelSize{540, 2000}), {540, 1920}));
    EXPECT_TRUE(eq(CaptureSize({540, 960}, std::nullopt), {486, 864}));
    EXPECT_TRUE(eq(CaptureSize({1001, 11}, std::nullopt), {900, 9}));  // rounded down
    // 90 percent of 1 rounds down to 0, and each side is then raised to at least 1, so a picture
    // is never empty.
    EXPECT_TRUE(eq(CaptureSize({1, 0}, std::nullopt), {1, 1}));
    EXPECT_TRUE(eq(CaptureSize({0, 5}, PixelSize{0, 0}), {1, 1}));
}

// A boss killed just before the confirm: its death shake runs on (ending before the reset does,
// while the window's capture is awaited), but the new run starts at its start level and the
// dead boss pays nothing. Without a reset the same death pays its drops.
struct ShakeCase {
    bool reset;
    // Holds the picture back until the test answers; otherwise the reset finishes within the 180
    // frames.
    bool slowCapture;
};

class DeathShakeReset : public ReStartTest, public ::testing::WithParamInterface<ShakeCase> {};

// The three rows share one kill and differ in what follows it, so the row without a reset shows
// that the drops checked as missing would really have been paid.
TEST_P(DeathShakeReset, BringsNoNextBossAndPaysNoDrop) {
    const ShakeCase c = GetParam();
    HeldCapture capture;
    capture.war = &g.war;
    if (c.slowCapture) t.env.platform.capture = &capture;
    g.war.刷新Boss能力();
    g.war.Boss.UseTurn = 5;  // beaten after its first turns: it dies with a shake
    // Adds up the tome stones of kinds 1 to 7; index 0 is not counted.
    const auto stones = [&] {
        int64_t sum = 0;
        for (size_t k = 1; k <= 7; ++k) sum += d.TomeStone[k];
        return sum;
    };
    const int64_t stonesBefore = stones();
    // Ten times the remaining HP kills in one hit. The level must still be 100 afterwards, or the
    // death would already be settled before the reset is confirmed.
    g.war.GetDmg(d.BossHP * 10, 0);
    ASSERT_LE(d.BossHP, 0);
    ASSERT_EQ(d.BossLv, 100);  // the shake runs
    if (c.reset) {
        r.ShowReStartMenu();
        r.DoReStart();
    }
    Frames(180);
    if (c.slowCapture) {
        // After three seconds the level is still 100, not 101: a death that ends while the reset
        // waits must not bring the next boss.
        EXPECT_EQ(d.BossLv, 100);
        capture.Answer(true);
        Frames(2);
    }
    if (c.reset) {
        EXPECT_EQ(d.BossLv, 1);
        // The record level stays at 100 as well, so the dead boss does not count as beaten.
        EXPECT_EQ(d.BossMaxLv, 100);
        // Only the reset's own gain for level 100 is added, the same 495 the screen announces.
        EXPECT_EQ(d.Yabou, 1000 + 495);
        EXPECT_EQ(stones(), stonesBefore);
        EXPECT_EQ(d.TreasureHave[0], 0);
        EXPECT_GT(d.BossHP, 0);
        // The new boss must be fully visible, with nothing left over from the old one's death.
        EXPECT_TRUE(g.war.screen.boss.visible);
        EXPECT_FLOAT_EQ(g.war.nodes.Boss->alpha, 1);
    } else {
        EXPECT_EQ(d.BossLv, 101);
        EXPECT_GT(stones(), stonesBefore);
        EXPECT_GT(d.TreasureHave[0], 0);
    }
    t.env.platform.capture = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Cases, DeathShakeReset,
                         ::testing::Values(ShakeCase{false, false}, ShakeCase{true, false}, ShakeCase{true, true}));

}  // namespace
}  // namespace tq
