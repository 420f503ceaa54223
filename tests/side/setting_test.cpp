/*
 * Drives the settings panel of a test game and checks where a setting ends up: in the game record,
 * on the panel's screen state, or on disk. Controls write the record straight away, while opening
 * the panel or calling ScreenSleep goes the other way and brings the record's values to the
 * screen. Saving is separate, so neither a changed setting nor a quit may create a save file. The
 * help and tutorial buttons are covered too, with the record's stage deciding which buttons show.
 * Every test builds its own TestGame, so no setting carries over between them.
 */
#include "side/setting.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

TEST(Setting, VersionTextNamesTheVersionAndTheCode) {
    TestGame t;
    t.game->setting.Start("0.34");
    EXPECT_EQ(t.game->setting.screen.versionText, "V0.34 VersionCode 34");
    EXPECT_EQ(Setting::VerCode, 34);
}

TEST(Setting, OpeningThePanelShowsTheRecordsSettingsAndTheSavePath) {
    TestGame t;
    t.data().Set1 = 1;
    t.data().Set2 = 2;
    t.data().Set3 = 0;
    Setting& s = t.game->setting;
    s.ShowSetMenu();
    t.game->main.RefreshScreens();  // as the command ends
    EXPECT_TRUE(s.screen.visible);
    EXPECT_TRUE(s.screen.set1Switch);
    EXPECT_EQ(s.screen.set2Dropdown, 2);
    EXPECT_FALSE(s.screen.set3Switch);
    const std::string& path = t.game->save.screen.saveWayText;
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(path.rfind("存档路径：", 0), 0u) << path;
    EXPECT_NE(path.find("SaveDataV2.sav"), std::string::npos) << path;
    s.CloseSetMenu();
    EXPECT_FALSE(s.screen.visible);
}

TEST(Setting, ControlsWriteTheRecordAtOnceWithoutSaving) {
    TestGame t;
    Setting& s = t.game->setting;
    // The sleep flag on the screen follows within the same call, with no refresh or reopening of
    // the panel.
    s.Set1(true);
    EXPECT_EQ(t.data().Set1, 1);
    EXPECT_TRUE(s.screen.neverSleep);
    s.Set1(false);
    EXPECT_EQ(t.data().Set1, 0);
    EXPECT_FALSE(s.screen.neverSleep);
    s.Set3(false);
    EXPECT_EQ(t.data().Set3, 0);
    s.Set3(true);
    EXPECT_EQ(t.data().Set3, 1);
    s.Set2(1);
    EXPECT_EQ(t.data().Set2, 1);
    // Nothing reaches the disk until the next auto-save.
    EXPECT_FALSE(t.game->save.SaveExists());
}

TEST(Setting, NumberFormatChangesTheNextRefreshOfTheCounters) {
    TestGame t;
    t.game->main.NewGame();
    t.data().Exp = 1'500'000;
    const struct {
        // The same 1,500,000 is shown as 1.5 million, as 1.5 times ten to the sixth, and as 150
        // units of 万 (10,000). Format 0 comes last so that it too has to replace another format.
        int format;
        const char* shown;
    } cases[] = {{1, "EXP 1.5M"}, {2, "EXP 1.5e6"}, {0, "EXP 150万"}};
    for (const auto& c : cases) {
        t.game->setting.Set2(c.format);
        t.game->main.刷新显示();
        EXPECT_EQ(t.game->main.screen.ExpTxt, c.shown);
    }
}

TEST(Setting, NumberFormatOutsideTheDropDownIsNotTaken) {
    TestGame t;
    // The choices run from 0 to 2. Starting at 2 shows that a refused value leaves the former
    // choice standing and does not fall back to 0, in the record as well as in the drop-down.
    t.game->setting.Set2(2);
    for (int bad : {3, -1, 99}) {
        t.game->setting.Set2(bad);
        EXPECT_EQ(t.data().Set2, 2);
        EXPECT_EQ(t.game->setting.screen.set2Dropdown, 2);
    }
}

TEST(Setting, ScreenSleepFollowsALoadedRecord) {
    TestGame t;
    // Written to the record directly, as loading does, and not through Set1, so ScreenSleep has to
    // carry the value to the screen.
    t.data().Set1 = 1;
    t.game->setting.ScreenSleep();
    EXPECT_TRUE(t.game->setting.screen.neverSleep);
    t.data().Set1 = 0;
    t.game->setting.ScreenSleep();
    EXPECT_FALSE(t.game->setting.screen.neverSleep);
}

TEST(Setting, TutorialButtonsAppearUpToTheStageAndNeverHide) {
    TestGame t;
    Setting& s = t.game->setting;
    auto visible = [&](int k) { return s.screen.teachButtonVisible[k]; };
    // The first three are there from the start.
    for (int k = 0; k < SettingScreen::kTeachButtons; ++k) EXPECT_EQ(visible(k), k < 3) << k;
    // The stage is compared inclusively with a button index counted from 0, so stage 5 shows six
    // buttons, 0 to 5.
    t.data().GameStage = 5;
    s.ShowTeachList();
    for (int k = 0; k < SettingScreen::kTeachButtons; ++k) EXPECT_EQ(visible(k), k <= 5) << k;
    // A lower stage (a reset) hides nothing already shown.
    t.data().GameStage = 1;
    s.ShowTeachList();
    for (int k = 0; k <= 5; ++k) EXPECT_TRUE(visible(k)) << k;
    // A stage as high as 99 shows the whole row, up to kTeachButtons.
    t.data().GameStage = 99;
    s.ShowTeachList();
    for (int k = 0; k < SettingScreen::kTeachButtons; ++k) EXPECT_TRUE(visible(k)) << k;
}

TEST(Setting, HelpSwitchesOpenTopicsByNameOrByThePressedControl) {
    TestGame t;
    int opened = 0;
    // A topic of no subsystem's (the skill rows own their skills' names).
    t.game->help.RegisterTopic("测试主题help", [&] { ++opened; });
    Setting& s = t.game->setting;
    // The switch passes the bare name and "help" is appended to form the key, which is why the
    // topic was registered with that ending.
    s.SwitchHelpName("测试主题");
    EXPECT_EQ(opened, 1);
    // The pressed control's name carries a "(Clone)" ending that must be dropped before "help" is
    // added, or the same topic would not be found.
    t.game->help.pressedControlName = "测试主题(Clone)";
    s.SwitchHelp();
    EXPECT_EQ(opened, 2);
    // An unknown name opens nothing and leaves a warning that quotes the full key, with its "help"
    // ending.
    s.SwitchHelpName("没有这个");
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning, "Function 没有这个help not found!"));
}

TEST(Setting, QuitAsksThePlatformToEndWithoutSaving) {
    TestGame t;
    t.game->main.NewGame();
    EXPECT_FALSE(t.game->setting.screen.quitRequested);
    // Quitting only raises a flag here, so the test runs on and can check that the new game was
    // not saved.
    t.game->setting.OnCloseGame();
    EXPECT_TRUE(t.game->setting.screen.quitRequested);
    EXPECT_FALSE(t.game->save.SaveExists());
}

}  // namespace
}  // namespace tq
