#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/fast_fill.h"
#include "app/logic/layout.h"
#include "app/widgets.h"
#include "core/game.h"
#include "platform/platform.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tq::app {

class Fonts;
class PictureCache;
class PlaceholderTextures;

// The desktop front end of one game: the window, the renderer, Dear ImGui and the screens. It
// drives the game's engine with real frame times and draws the managers' screen state.
class App {
public:
    App(platform::Platform& platform, uint32_t engineSeed);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window and everything drawn in it; false (logged) when the display or the
    // renderer cannot be had.
    bool Open();
    // One frame: input, the game's frame of dt seconds (unless in the background), drawing.
    void Frame(double dt);
    // The game asked to quit (settings) or the window was closed.
    bool Done() const;
    // Until Done(): frames at the display's pace, 60 per second at most.
    void Run();

    Game& game() { return *game_; }
    SDL_Window* Window() const { return window_; }

private:
    void HandleEvents();
    void SetBackground(bool background);
    void ApplyScreenSleep();
    void Draw();
    void Render();

    platform::Platform& platform_;
    std::unique_ptr<Game> game_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool imguiReady_ = false;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<PlaceholderTextures> placeholders_;
    Layout layout_;
    FastFills fills_;
    FrameClock clock_;
    bool windowClosed_ = false;
    bool background_ = false;
    bool sleepApplied_ = false;
    bool neverSleep_ = false;
};

// Sets the software-renderer hints unless the environment chose a renderer itself: taken where
// there is no GPU device (a headless machine, a test under Xvfb), where OpenGL would run on the
// processor through Mesa at several times the memory.
void ChooseRenderer();

}  // namespace tq::app
