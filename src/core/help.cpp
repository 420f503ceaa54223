/*
 * Drives the help panels by writing their state into screen, and finds help topics by name. A
 * control name or explicit topic goes through SwitchHelp, which adds the routine ending and runs
 * the function registered in topics_; that function then calls back into GetHelp, GetTeach or
 * GetHelpList. Topics must be registered before they are opened, or only a warning is logged.
 */
#include "core/help.h"

#include <stdexcept>
#include <string_view>

#include "core/number_format.h"
#include "platform/platform.h"

namespace tq {
namespace {

constexpr std::string_view kRoutineSuffix = "help";
constexpr std::string_view kCloneSuffix = "(Clone)";

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// The tq:: prefix is needed: inside the class the plain name would find this member instead of the
// free function.
std::string Help::ShowNum(double Cost) const { return tq::ShowNum(Cost, gameData.Set2); }

std::string Help::ShowNumSmall(double Cost) const {
    return tq::ShowNumSmall(Cost, gameData.Set2);
}

std::string Help::ShowCostTime(int64_t seconds) const { return tq::ShowCostTime(seconds); }

void Help::GetHelp(const std::string& helpText) {
    // This drops the button of the previous topic, so a routine that wants a related topic must
    // call RelationHelp after GetHelp.
    HelpClear();
    screen.popup.visible = true;
    screen.popup.text = helpText;
}

void Help::HelpClear() {
    screen.relation.visible = false;
    screen.relation.hasAction = false;
    screen.relation.topic.clear();
    screen.relation.label.clear();
}

void Help::RelationHelp(const std::string& name) {
    screen.relation.visible = true;
    screen.relation.label = name;
    screen.relation.hasAction = true;
    screen.relation.topic = name;
}

void Help::GetTeach(const std::string& helpText) {
    HelpScreen::Teach& teach = screen.teach;
    // A tutorial already on display is replaced at once, without asking teachMustWait.
    const bool shown = teach.visible && !teach.waiting;
    const bool wait = !shown && teachMustWait && teachMustWait();
    // A visible panel here can only be a waiting one. If A waits and B must wait too, the text
    // becomes A, a blank line, then B.
    if (wait && teach.visible)
        teach.text += "\n\n" + helpText;
    else
        teach.text = helpText;
    teach.visible = true;
    teach.waiting = wait;
}

void Help::GetHelpList(const std::vector<std::string>& helpText, int32_t Lv) {
    HelpListClear();
    screen.list.visible = true;
    // An empty list still opens the panel, with no title and no rows.
    screen.list.title = helpText.empty() ? std::string() : helpText[0];
    for (size_t k = 1; k < helpText.size(); ++k) {
        // The signed comparison keeps every row locked for a negative Lv. With three entries and
        // Lv 1, the first is the title, the second is unlocked and the third locked.
        const bool reached = static_cast<int64_t>(k) <= Lv;
        screen.list.rows.push_back({helpText[k], reached ? UI::LvUnlock : UI::LvLock});
    }
}

void Help::HelpListClear() {
    // Rows go last first, so a row never outlives one created after it.
    while (!screen.list.rows.empty()) screen.list.rows.pop_back();
}

std::string Help::TopicOfControl(const std::string& controlName) {
    std::string_view name = controlName;
    // A clone of a clone carries the suffix twice.
    while (EndsWith(name, kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
    return std::string(name);
}

void Help::SwitchHelp(const std::string& name) {
    const std::string topic = name.empty() ? TopicOfControl(pressedControlName) : name;
    // A pressed "强袭(Clone)" becomes topic "强袭" and routine "强袭help".
    const std::string routine = topic + std::string(kRoutineSuffix);
    const auto it = topics_.find(routine);
    if (it == topics_.end()) {
        platform.log.Warning("Function " + routine + " not found!");
        return;
    }
    it->second();
}

void Help::PressRelationButton() {
    if (!screen.relation.visible || !screen.relation.hasAction) return;
    // The topic usually opens the popup again, which clears the button: keep a copy.
    const std::string topic = screen.relation.topic;
    SwitchHelp(topic);
}

void Help::CloseHelp() { screen.popup.visible = false; }

void Help::CloseTeach() {
    // With visible off, the next GetTeach starts a new text instead of adding to the old one.
    screen.teach.visible = false;
    screen.teach.waiting = false;
}

// The rows stay in place until HelpListClear runs, at the latest on the next GetHelpList.
void Help::CloseHelpList() { screen.list.visible = false; }

void Help::RegisterTopic(const std::string& routineName, Topic fn) {
    if (!EndsWith(routineName, kRoutineSuffix))
        throw std::invalid_argument("help routine name must end in \"help\": " + routineName);
    // SwitchHelp calls the stored function without testing it, so an empty one is refused here.
    if (!fn) throw std::invalid_argument("empty help routine: " + routineName);
    if (!topics_.emplace(routineName, std::move(fn)).second)
        throw std::logic_error("help routine registered twice: " + routineName);
}

bool Help::HasTopic(const std::string& routineName) const {
    return topics_.contains(routineName);
}

}  // namespace tq
