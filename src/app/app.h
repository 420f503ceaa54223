#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/fast_fill.h"
#include "app/logic/layout.h"
#include "app/logic/level_up_presses.h"
#include "app/widgets.h"
#include "core/command.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_ad_sdk.h"
#include "platform/desktop/sdl/sdl_frame_capture.h"
#include "platform/platform.h"
#include "app/screens.h"
#include "session/recorder.h"
#include "session/session.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tq::app {

class Fonts;
class PictureCache;
class CapturedTexture;
class PlaceholderTextures;

// What a build hands the window from the outside world: the online services, the clipboard and
// whether this window may use the game's data (another game using it, the window shows only
// the refusal and a quit button). The desktop's come from DesktopServices, the browser's from
// the web entry.
struct AppServices {
    platform::HttpsClient* https = nullptr;
    platform::DeviceIdentity* device = nullptr;
    platform::Clipboard* clipboard = nullptr;
    // "https://host[:port]" in place of the build setting; an empty text turns the account off.
    std::optional<std::string> webHost;
    // Empty while the data may be used; otherwise the refusal screen's title and text.
    std::string_view refusalTitle;
    std::string refusal;
    // Keeps the objects behind the pointers (and a lock) alive as long as the window.
    std::shared_ptr<void> owner;
};

// The desktop front end of one game: the window, the renderer, Dear ImGui and the screens. It
// runs the game at a fixed step of 1/60 s, as many steps per drawn frame as real time asks for,
// over a clock of its own that moves with the steps (set from the device clock when the game
// comes back from the background or finds the device clock elsewhere), so that a recording of
// its commands replays headless to the same record. It draws the managers' screen state.
class App {
public:
    static constexpr double kStep = 1.0 / 60;

    // Where the account's requests go, in place of the build settings.
    struct OnlineOptions {
        std::optional<std::string> webHost;  // https://host[:port]; empty: no account
        std::string caFile;                  // empty: the build's TOMEQUEST_WEB_CA
    };

    App(platform::FileSystem& files, platform::Log& log, platform::Clock& deviceClock,
        uint32_t engineSeed, AppServices services);
    // The desktop's window, with DesktopServices.
    App(platform::FileSystem& files, platform::Log& log, platform::Clock& deviceClock,
        uint32_t engineSeed, const OnlineOptions& online = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    struct WindowOptions {
        // Draws at the display's own pixels where they are finer than the window's units (the
        // browser's device pixel ratio), so that text stays crisp.
        bool highDpi = false;
    };
    // Opens the window and everything drawn in it; false (logged) when the display or the
    // renderer cannot be had.
    bool Open(const WindowOptions& options);
    bool Open() { return Open(WindowOptions{}); }
    // Writes every command from now on to a recording; false (logged) when it cannot be written.
    bool Record(const std::string& path);
    // One frame of dt seconds of real time: input, the game's steps (none in the background),
    // drawing.
    void Frame(double dt);
    // Hands one command to the game as every click does: a clock reading it carries sets the
    // game's clock first; an accepted command is recorded; a reload the game asks for is carried
    // out at once.
    void Submit(const Command& command);
    // The game asked to quit (settings) or the window was closed.
    bool Done() const;
    // Until Done(): frames at the display's pace, 60 per second at most.
    void Run();

    // The game; only valid when the data directory could be had (HasGame()).
    Game& game() { return session_->game(); }
    bool HasGame() const { return session_ != nullptr; }
    // What the import box holds now (the test hook reads whether a paste has arrived).
    const std::string& ImportBoxText() const { return saveTextBox_; }
    SDL_Window* Window() const { return window_; }
    // How often a generated plate stood in for a picture the atlas has (the picture tests).
    int PictureFallbacks() const;

private:
    // Which panels are open, bottom first, as the game's input surfaces stack them.
    using OpenPanels = std::array<bool, 18>;
    static OpenPanels OpenPanelsOf(const Game& game);
    void RunSteps(double dt);
    void KeepClockNearTheDevice();
    ClockReading DeviceReading();
    // A reload is due: what the window held of the old game goes with it.
    void BeforeReload(const Game& old);
    void HandleEvents();
    void ScrollByFinger(float normalisedDy);
    void SetBackground(bool background);
    void ApplyScreenSleep();
    void Draw();
    void Render();

    platform::Clock& deviceClock_;
    platform::ManualClock gameClock_;
    // The online services and the clipboard outlive every game of the window.
    AppServices services_;
    // The capture of the next drawn frame, for the time-sand reset's transition.
    platform::SdlFrameCapture capture_;
    platform::Platform platform_;
    platform::DesktopAdSdk ads_;
    uint32_t seed_;
    // The game and its driver; none when the data directory could not be had.
    std::unique_ptr<session::Session> session_;
    std::string_view refusalTitle_;  // then: what and why, for the only screen shown
    std::string refusal_;
    bool refusedQuit_ = false;
    std::unique_ptr<session::Recorder> recorder_;
    double debt_ = 0;  // real time not yet run as steps
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool imguiReady_ = false;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<PlaceholderTextures> placeholders_;
    std::unique_ptr<CapturedTexture> captured_;
    Layout layout_;
    FastFills fills_;
    FrameClock clock_;
    std::vector<Command> clicked_;  // this frame's clicks, applied once the screens are drawn
    std::string saveTextBox_;       // the import box's text, kept while the panel is closed
    std::string titleNotice_;       // why the scene was rebuilt, while its title screen shows
    TextInputs inputs_;
    LevelUpPresses presses_{[this](const Command& c) { clicked_.push_back(c); }};
    OpenPanels openPanels_{};
    bool background_ = false;
    bool sleepApplied_ = false;
    bool neverSleep_ = false;
    float fingerTravel_ = 0;  // logical units the finger on the screen has moved since it went down
};

// The desktop's services: libcurl for the account (its CA file from the options or the build),
// the data directory's flock, SDL's clipboard and the machine's device identifier.
AppServices DesktopServices(platform::FileSystem& files, platform::Log& log, const App::OnlineOptions& online);

// Sets the software-renderer hints unless the environment chose a renderer itself: taken where
// there is no GPU device (a headless machine, a test under Xvfb), where OpenGL would run on the
// processor through Mesa at several times the memory.
void ChooseRenderer();

}  // namespace tq::app
