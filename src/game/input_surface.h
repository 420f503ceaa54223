#pragma once

namespace tq {

// Where a click can land. An open panel takes the input and dims what lies behind it, so only
// the topmost one of these is reachable; listed from the bottom up.
enum class InputSurface {
    Title,            // the title screen's buttons
    AllowMenu,        // the first-start panel over the title screen
    Main,             // the main screen: page tabs, the settings button, the battle area
    FormationPicker,  // the formation editor's hero picker
    TeamMenu,         // the saved-team menu
    JobPanel,         // the job panel opened from a hero row or a picker entry
    HeroSkillPanel,   // the hero-skill panel over the job panel
    TreasureBox,      // the box screen: three treasures to pick from
    TreasureSummary,  // the summary of an automatic opening over the box screen
    ReStartMenu,      // the time-sand reset screen
    Quiz,             // a quiz question, over the reset screen when it asks for the reset
    Settings,         // the settings panel
    SaveText,         // the save-text panel over the settings: export, the import box, the first format
    ADAllowMenu,      // the ad consent menu
    ADMenu,           // the ad menu
    LoginMenu,        // the account panel (opened from the ad menu)
    Teach,            // the tutorial panel
    List,             // the level-list panel
    Popup,            // the message popup with its related-topic button
    ADVideo,          // an ad's video playing in the game's window, above everything
};

const char* InputSurfaceName(InputSurface surface);

}  // namespace tq
