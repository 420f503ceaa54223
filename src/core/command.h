#pragma once
// Every player input and system event as a value. The window's bindings, the headless runner's
// scripts, recordings and the golden whole-run test all produce these and hand them to
// Game::Apply, so a run is a seed, a clock and a list of commands.
//
// A command is named after the function it calls where there is one, and its fields are its
// arguments in order; the text form (command_text.h) writes them as "<seconds> <Name> <args…>".
// Adding an input means adding a struct here, its alternative in Command, and its rule in the
// game's Apply.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

namespace tq {

// A device clock reading: local wall time and UTC, as 100-ns ticks. Written as two ISO 8601
// strings, the UTC one with "Z".
struct ClockReading {
    int64_t local = 0;
    int64_t utc = 0;
    bool operator==(const ClockReading&) const = default;
};

namespace cmd {

#define TQ_COMMAND_FIELDS(...)                                      \
    auto Fields() { return std::tie(__VA_ARGS__); }                 \
    auto Fields() const { return std::tie(__VA_ARGS__); }           \
    bool operator==(const auto& o) const { return Fields() == o.Fields(); }
#define TQ_COMMAND_NO_FIELDS                                        \
    std::tuple<> Fields() const { return {}; }                      \
    bool operator==(const auto&) const { return true; }

// --- title screen --------------------------------------------------------------------------
struct NewGame {
    static constexpr std::string_view kName = "NewGame";
    TQ_COMMAND_NO_FIELDS
};
struct ContinueGame {
    static constexpr std::string_view kName = "ContinueGame";
    TQ_COMMAND_NO_FIELDS
};
// The first-start panel's button.
struct CloseAllowMenu {
    static constexpr std::string_view kName = "CloseAllowMenu";
    TQ_COMMAND_NO_FIELDS
};

// --- main screen ---------------------------------------------------------------------------
// A page tab, 0..5.
struct MainMenuSelect {
    static constexpr std::string_view kName = "MainMenuSelect";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The settings button.
struct ShowSetMenu {
    static constexpr std::string_view kName = "ShowSetMenu";
    TQ_COMMAND_NO_FIELDS
};

// --- settings panel ------------------------------------------------------------------------
struct CloseSetMenu {
    static constexpr std::string_view kName = "CloseSetMenu";
    TQ_COMMAND_NO_FIELDS
};
struct Set1 {
    static constexpr std::string_view kName = "Set1";
    bool on = false;
    TQ_COMMAND_FIELDS(on)
};
struct Set2 {
    static constexpr std::string_view kName = "Set2";
    int32_t index = 0;
    TQ_COMMAND_FIELDS(index)
};
struct Set3 {
    static constexpr std::string_view kName = "Set3";
    bool on = false;
    TQ_COMMAND_FIELDS(on)
};
// A button that opens a named topic (the tutorial list).
struct SwitchHelpName {
    static constexpr std::string_view kName = "SwitchHelpName";
    std::string name;
    TQ_COMMAND_FIELDS(name)
};
// The quit button.
struct OnCloseGame {
    static constexpr std::string_view kName = "OnCloseGame";
    TQ_COMMAND_NO_FIELDS
};

// --- message surfaces ----------------------------------------------------------------------
struct CloseHelp {
    static constexpr std::string_view kName = "CloseHelp";
    TQ_COMMAND_NO_FIELDS
};
// The related-topic button under the popup text.
struct PressRelationButton {
    static constexpr std::string_view kName = "PressRelationButton";
    TQ_COMMAND_NO_FIELDS
};
struct CloseTeach {
    static constexpr std::string_view kName = "CloseTeach";
    TQ_COMMAND_NO_FIELDS
};
struct CloseHelpList {
    static constexpr std::string_view kName = "CloseHelpList";
    TQ_COMMAND_NO_FIELDS
};

// --- system events -------------------------------------------------------------------------
// Going to the background: the engine runs no frames until Resume.
struct Pause {
    static constexpr std::string_view kName = "Pause";
    TQ_COMMAND_NO_FIELDS
};
// Coming back. A recording carries the device clock read on return; a script may leave it out
// (the runner's driven clock went on while paused).
struct Resume {
    static constexpr std::string_view kName = "Resume";
    std::optional<ClockReading> clock;
    TQ_COMMAND_FIELDS(clock)
};
// The system closes the game.
struct Quit {
    static constexpr std::string_view kName = "Quit";
    TQ_COMMAND_NO_FIELDS
};
// The device clock was found away from the game's own reckoning (a stalled window, a changed
// system clock): the owner of the game sets its clock to this reading.
struct Clock {
    static constexpr std::string_view kName = "Clock";
    ClockReading reading;
    TQ_COMMAND_FIELDS(reading)
};

#undef TQ_COMMAND_FIELDS
#undef TQ_COMMAND_NO_FIELDS

}  // namespace cmd

using Command = std::variant<cmd::NewGame, cmd::ContinueGame, cmd::CloseAllowMenu,
                             cmd::MainMenuSelect, cmd::ShowSetMenu, cmd::CloseSetMenu, cmd::Set1,
                             cmd::Set2, cmd::Set3, cmd::SwitchHelpName,
                             cmd::OnCloseGame, cmd::CloseHelp, cmd::PressRelationButton,
                             cmd::CloseTeach, cmd::CloseHelpList, cmd::Pause, cmd::Resume,
                             cmd::Quit, cmd::Clock>;

inline std::string_view CommandName(const Command& c) {
    return std::visit([](const auto& v) { return std::decay_t<decltype(v)>::kName; }, c);
}

}  // namespace tq
