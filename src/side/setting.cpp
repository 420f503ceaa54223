/*
 * Carries the player's options between the record and the settings panel. Opening the panel copies
 * the record to the screen, and each setter then writes both, so the two stay in step. Sleep mode
 * and quitting are just flags here, left for the platform to act on.
 */
#include "side/setting.h"

#include <algorithm>

#include "core/help.h"
#include "core/number_format.h"
#include "core/screen_refresh.h"

namespace tq {

void Setting::Start(const std::string& versionName) {
    screen.versionText = "V" + versionName + " VersionCode " + std::to_string(VerCode);
}

void Setting::ShowSetMenu() {
    const GameData& d = gameData;
    screen.set1Switch = d.Set1 == 1;
    screen.set2Dropdown = d.Set2;
    screen.set3Switch = d.Set3 == 1;
    ShowTeachList();
    screenRefresh.Mark(ScreenRefresh::SaveWay);
    screen.visible = true;
}

void Setting::Set1(bool on) {
    gameData.Set1 = on ? 1 : 0;
    screen.set1Switch = on;
    // ScreenSleep reads the record, so it has to follow the write to Set1.
    ScreenSleep();
}

void Setting::Set2(int index) {
    // The drop-down offers the three formats only; anything else would show plain numbers
    // forever, so it is not taken.
    if (index < number_format::Chinese || index > number_format::Scientific) return;
    gameData.Set2 = index;
    screen.set2Dropdown = index;
}

void Setting::Set3(bool on) {
    gameData.Set3 = on ? 1 : 0;
    screen.set3Switch = on;
}

void Setting::ScreenSleep() { screen.neverSleep = gameData.Set1 == 1; }

void Setting::ShowTeachList() {
    const int32_t stage = gameData.GameStage;
    // Starts at 3 because the first three are shown from the beginning. Stage 5 turns on 3, 4 and
    // 5; a stage past the list turns on the rest and no more.
    for (int k = 3; k < SettingScreen::kTeachButtons; ++k)
        if (k <= stage) screen.teachButtonVisible[k] = true;
}

bool Setting::TeachButtonShown(std::string_view topic) const {
    // The button flags outlast the panel, so a closed panel has to be ruled out first.
    if (!screen.visible) return false;
    for (size_t k = 0; k < kTeachList.size(); ++k)
        if (screen.teachButtonVisible[k] && kTeachList[k].topic == topic) return true;
    return false;
}

void Setting::SwitchHelp() { help.SwitchHelp(""); }

void Setting::SwitchHelpName(const std::string& name) { help.SwitchHelp(name); }

void Setting::OnCloseGame() { screen.quitRequested = true; }

}  // namespace tq
