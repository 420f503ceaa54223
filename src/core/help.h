#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/help_screen.h"
#include "core/registry.h"

namespace tq {

// The game's message surfaces (popup, related-topic button, tutorial panel, level list), the
// amount formatting in the player's chosen number format, and the table of help topics.
class Help {
public:
    // A help topic: builds its text from the current state and shows it through GetHelp,
    // GetTeach or GetHelpList.
    using Topic = std::function<void()>;

    Help(const GameData& gameData, platform::Platform& platform) : gameData(gameData), platform(platform) {}
    const GameData& gameData;  // its number format
    platform::Platform& platform;
    HelpScreen screen;

    // Name of the control the player pressed last, as the front end reports it before calling
    // the control's handler (list rows are clones: "强袭(Clone)"). SwitchHelp("") reads it.
    std::string pressedControlName;

    // Amounts in the number format of GameData::Set2 (see number_format.h).
    std::string ShowNum(double Cost) const;
    std::string ShowNumSmall(double Cost) const;
    std::string ShowCostTime(int64_t seconds) const;

    // The message popup: clears the related-topic button, then shows helpText.
    void GetHelp(const std::string& helpText);
    // Hides the related-topic button, removes its action and empties its label.
    void HelpClear();
    // Shows the related-topic button labelled `name`; pressing it opens topic `name`.
    void RelationHelp(const std::string& name);
    // The tutorial panel. When teachMustWait says so, the text waits (screen.teach.waiting);
    // texts that come due while one waits are added to it in the order they came, to be read
    // together once it shows.
    void GetTeach(const std::string& helpText);
    // Whether a tutorial that comes due now waits: the scene answers (another panel stands over
    // the main screen while the game runs by itself). Unset: never.
    std::function<bool()> teachMustWait;
    // The waiting tutorial is shown.
    void ShowWaitingTeach() { screen.teach.waiting = false; }
    // The level-list panel: helpText[0] is the title, each further entry k one row, coloured
    // LvUnlock when k <= Lv and LvLock otherwise. Previous rows are removed first.
    void GetHelpList(const std::vector<std::string>& helpText, int32_t Lv);
    // Removes every row of the level list.
    void HelpListClear();

    // Opens the help topic `name` by running the routine name + "help". An empty name is the
    // topic of the control just pressed: pressedControlName without its "(Clone)" suffix. An
    // unknown routine shows nothing and logs the warning "Function <routine> not found!".
    void SwitchHelp(const std::string& name);

    // The related-topic button was pressed: opens its topic when it has one.
    void PressRelationButton();
    // The close buttons of the three panels.
    void CloseHelp();
    void CloseTeach();
    void CloseHelpList();

    // Adds a topic under its routine name (the topic name followed by "help", as "强袭help").
    // Each topic has one owner: a routine name without the "help" ending, an empty routine or a
    // name registered before throws std::invalid_argument / std::logic_error, so that a clash
    // between two subsystems shows up when the game is built rather than as a wrong help text.
    void RegisterTopic(const std::string& routineName, Topic fn);
    bool HasTopic(const std::string& routineName) const;

    // The topic name an empty SwitchHelp name stands for: the control name without "(Clone)".
    static std::string TopicOfControl(const std::string& controlName);

private:
    std::unordered_map<std::string, Topic> topics_;
};

}  // namespace tq
