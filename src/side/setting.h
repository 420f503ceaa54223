#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/registry.h"
#include "side/teach_list.h"

namespace tq {

// What the settings panel shows; Setting writes it, the front end draws it and binds the
// controls to Setting's methods.
struct SettingScreen {
    static constexpr int kTeachButtons = static_cast<int>(kTeachList.size());

    bool visible = false;     // the settings panel
    bool set1Switch = false;  // "never sleep" switch
    int set2Dropdown = 0;     // number format entry
    bool set3Switch = true;   // boss attack animation switch
    std::string versionText;  // "V" + version name + " VersionCode " + VerCode
    // The tutorial topic buttons; the first three are always there, the others appear as the
    // tutorial progresses.
    std::array<bool, kTeachButtons> teachButtonVisible{true, true, true};
    // Screen sleep mode for the platform to apply: true keeps the screen from dimming or
    // sleeping, false leaves it to the system.
    bool neverSleep = false;
    // Set by OnCloseGame; the platform ends the program at the end of the frame.
    bool quitRequested = false;

    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("set1Switch", set1Switch); v("set2Dropdown", set2Dropdown); v("set3Switch", set3Switch); v("versionText", versionText); v("teachButtonVisible", teachButtonVisible); v("neverSleep", neverSleep); v("quitRequested", quitRequested);
    }
};

// The settings manager: the three player options, the version text, the tutorial list, the help
// switch and the quit button.
class Setting {
public:
    // Version code of this program; stamped into every save it writes.
    static constexpr int32_t VerCode = 34;

    // What the settings reach: the record, the messages and the refresh marks.
    Setting(GameData& gameData, Help& help, ScreenRefresh& screenRefresh)
        : gameData(gameData), help(help), screenRefresh(screenRefresh) {}
    GameData& gameData;
    Help& help;
    ScreenRefresh& screenRefresh;
    SettingScreen screen;

    // When the manager starts: the version text from the app's version name.
    void Start(const std::string& versionName);

    // Opens the panel with the controls showing the record's settings, the tutorial buttons the
    // progress has reached and the save path.
    void ShowSetMenu();
    void CloseSetMenu() { screen.visible = false; }

    // The three controls changed: write the record at once (it is saved by the next auto-save).
    void Set1(bool on);
    void Set2(int index);
    void Set3(bool on);

    // Applies Set1 to the screen sleep mode.
    void ScreenSleep();
    // Shows each tutorial button 3..22 whose index is at most GameStage; never hides one.
    void ShowTeachList();
    // Whether the open panel shows a tutorial button for this topic.
    bool TeachButtonShown(std::string_view topic) const;

    // The help topic of the control just pressed, and a named topic.
    void SwitchHelp();
    void SwitchHelpName(const std::string& name);

    // Quits the program; no save is written here, the last auto-save stands.
    void OnCloseGame();
};

}  // namespace tq
