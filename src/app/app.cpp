#include "app/app.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>  // ClearActiveID
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/atlas_pictures.h"
#include "app/authored_texts.h"
#include "app/captured_texture.h"
#include "app/font_loader.h"
#include "app/picture_cache.h"
#include "app/picture_file.h"
#include "app/placeholder_textures.h"
#include "app/screens.h"
#include "app/window_icon.h"
#include "app/window_space.h"

namespace tq::app {
namespace {

bool HasGpuDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

std::string AssetDirectory() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir + "assets";
}

ImVec4 Vec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    ImGui::StyleColorsLight(&style);
    style.FrameRounding = 0;  // square frames reach the renderer as rectangles, which it fills fast
    style.GrabRounding = 0;
    style.WindowBorderSize = 1;
    // Frames (checkboxes, drop-downs) carry a border, so an unchecked box is seen at all.
    style.FrameBorderSize = 1;
    style.Colors[ImGuiCol_Border] = ImVec4(0.45f, 0.40f, 0.34f, 1);
    style.FramePadding = ImVec2(10, 6);
    style.ItemSpacing = ImVec2(8, 8);
    style.WindowPadding = ImVec2(14, 12);
    // Every colour a text of Dear ImGui's own lies on, from the palette that checks them.
    style.Colors[ImGuiCol_Button] = Vec(palette::kButton);
    style.Colors[ImGuiCol_ButtonHovered] = Vec(palette::kButtonHovered);
    style.Colors[ImGuiCol_ButtonActive] = Vec(palette::kButtonPressed);
    style.Colors[ImGuiCol_Text] = Vec(palette::kStyleText);
    style.Colors[ImGuiCol_TextDisabled] = Vec(palette::kDisabledText);
    style.Colors[ImGuiCol_FrameBg] = Vec(palette::kField);
    style.Colors[ImGuiCol_FrameBgHovered] = Vec(palette::kFieldHovered);
    style.Colors[ImGuiCol_FrameBgActive] = Vec(palette::kFieldActive);
    style.Colors[ImGuiCol_TextSelectedBg] = Vec(palette::kSelection);
    style.Colors[ImGuiCol_PopupBg] = Vec(palette::kPopup);
    style.Colors[ImGuiCol_Header] = Vec(palette::kHeader);
    style.Colors[ImGuiCol_HeaderHovered] = Vec(palette::kHeaderHovered);
    style.Colors[ImGuiCol_HeaderActive] = Vec(palette::kHeaderActive);
    // A greyed control shows the palette's disabled colours (BeginGreyed), not a faded look.
    style.DisabledAlpha = 1;
}

}  // namespace

void ChooseRenderer() {
    if (SDL_getenv("SDL_RENDER_DRIVER") || SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION")) return;
    if (HasGpuDevice()) return;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

App::App(platform::FileSystem& files, platform::Log& log, platform::Clock& deviceClock,
         uint32_t engineSeed, AppServices services)
    : deviceClock_(deviceClock),
      gameClock_(deviceClock.LocalTicks(), deviceClock.UtcTicks()),
      services_(std::move(services)),
      platform_{files, gameClock_, log, services_.clipboard},
      // The ad provider's videos count down on the game's clock, as a replay's do.
      ads_(gameClock_),
      seed_(engineSeed) {
    platform_.online.https = services_.https;
    platform_.online.webHost = services_.webHost;
    platform_.online.ads = &ads_;
    platform_.online.device = services_.device;
    platform_.capture = &capture_;
    // Two games on one data directory would write over each other's saves: the second one
    // says so and offers only to quit.
    if (!services_.refusalTitle.empty()) {
        refusalTitle_ = services_.refusalTitle;
        refusal_ = services_.refusal;
        return;
    }
    session::Session::Options options;
    options.dt = kStep;
    // The window holds the data directory while it shows a game (DesktopServices' lock, the
    // browser's tab lock).
    options.ownsDataDirectory = true;
    options.beforeReload = [this](const Game& old) { BeforeReload(old); };
    session_ = std::make_unique<session::Session>(platform_, gameClock_, engineSeed, options);
}

bool App::Record(const std::string& path) {
    session::RecordingHeader header;
    header.seed = seed_;
    header.clock = ClockReading{gameClock_.LocalTicks(), gameClock_.UtcTicks()};
    header.start = "title";
    header.step = kStep;
    std::string error;
    recorder_ = session::Recorder::Open(path, header, error);
    if (!recorder_) platform_.log.Error("无法写入录像: " + error);
    if (session_) session_->RecordTo(recorder_.get());
    return recorder_ != nullptr;
}

ClockReading App::DeviceReading() { return {deviceClock_.LocalTicks(), deviceClock_.UtcTicks()}; }

void App::Submit(const Command& command) {
    if (!session_) {
        if (std::holds_alternative<cmd::Quit>(command)) refusedQuit_ = true;
        return;
    }
    session_->Apply(command);
}

void App::BeforeReload(const Game& old) {
    saveTextBox_.clear();  // an imported text has done its work
    titleNotice_ = old.save.screen.reloadNotice;
    capture_.Clear();  // its requests were the old scene's
}

App::OpenPanels App::OpenPanelsOf(const Game& g) {
    const HelpScreen& h = g.help.screen;
    const FormationScreen& f = g.heroData.formation;
    const bool mainScreen = !g.main.screen.开始界面Visible;
    return {g.save.screen.AllowMenuVisible && g.main.screen.开始界面Visible,
            f.picker.visible,
            f.teamMenu.visible,
            g.main.jobPanel.visible && mainScreen,
            g.heroData.skillScreen.visible && mainScreen,
            g.treasure.box.visible,
            g.treasure.summary.visible,
            g.setting.screen.visible,
            g.setting.screen.visible && g.save.screen.saveTextMenuVisible,
            g.adBuff.screen.ADAllowMenu,
            g.adBuff.screen.ADMenu,
            g.net.screen.LoginMenu,
            h.teach.visible && !h.teach.waiting,
            h.list.visible,
            h.popup.visible,
            g.vantuAD.VideoInFront(),
            g.reStart.screen.ReStartMenu && mainScreen,
            g.quiz.Showing() && mainScreen};
}

void App::RunSteps(double dt) {
    // A frame that took more than a second is a stall (a suspended machine, a dragged window):
    // it is not caught up step by step but taken as an absence, which the game credits as
    // offline time when it is long enough.
    constexpr double kStall = 1.0;
    debt_ += std::max(0.0, dt);
    if (debt_ > kStall) {
        debt_ = 0;
        Submit(cmd::Pause{});
        Submit(cmd::Resume{DeviceReading()});
        return;
    }
    while (debt_ >= kStep && !Done()) {
        debt_ -= kStep;
        session_->Step();
    }
}

void App::KeepClockNearTheDevice() {
    // The game's clock moves with the steps; when the device clock is found more than two
    // seconds away (the steps fell behind, or the system clock or time zone was changed) the
    // game is told the device's reading, as a recorded command.
    constexpr int64_t kDrift = 2 * 10'000'000;
    const ClockReading device = DeviceReading();
    const int64_t local = device.local - gameClock_.LocalTicks();
    const int64_t utc = device.utc - gameClock_.UtcTicks();
    if (std::abs(local) > kDrift || std::abs(utc) > kDrift) Submit(cmd::Clock{device});
}

int App::PictureFallbacks() const { return pictures_ ? pictures_->Atlas().Fallbacks() : 0; }

App::~App() {
    if (imguiReady_) SetTextSpritePictures(nullptr);
    pictures_.reset();
    placeholders_.reset();
    captured_.reset();
    if (imguiReady_) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    StopPictureDecoding();
    SDL_Quit();
}

bool App::Open(const WindowOptions& options) {
    platform::Log& log = platform_.log;
    ChooseRenderer();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        log.Error(std::string("无法打开窗口: ") + SDL_GetError());
        return false;
    }
    StartPictureDecoding();
    // A click that brings the window to the front also presses what it lands on.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    const WindowSize size = InitialWindowSize(usable.w, usable.h);
    const std::string title(texts::kWindowTitle);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height,
                               SDL_WINDOW_RESIZABLE | (options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (!window_) {
        log.Error(std::string("无法打开窗口: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 135, 240);
    SetWindowIcon(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        log.Error(std::string("无法创建渲染器: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    log.Info(std::string("渲染器: ") + info.name);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the window layout is kept between runs
    io.LogFilename = nullptr;
    ApplyStyle();
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
    imguiReady_ = true;

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    layout_.SetWindowSize(w, h);
    fonts_ = std::make_unique<Fonts>(log);
    fonts_->Build(layout_.Scale());
    pictures_ = std::make_unique<PictureCache>(renderer_, AssetDirectory(), log);
    SetTextSpritePictures(&pictures_->Atlas());
    placeholders_ = std::make_unique<PlaceholderTextures>(renderer_);
    captured_ = std::make_unique<CapturedTexture>(renderer_);
    ApplyScreenSleep();
    return true;
}

bool App::Done() const { return session_ ? session_->QuitRequested() : refusedQuit_; }

void App::SetBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    // Going to the background stops the game; coming back runs the resume handler with the
    // device clock as it reads now.
    if (background) {
        Submit(cmd::Pause{});
    } else {
        debt_ = 0;
        Submit(cmd::Resume{DeviceReading()});
    }
}

void App::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) Submit(cmd::Quit{});
        if (e.type == SDL_FINGERDOWN) fingerTravel_ = 0;
        if (e.type == SDL_FINGERMOTION) ScrollByFinger(e.tfinger.dy);
        // Escape is the phone's back key: it closes the topmost panel.
        if (e.type == SDL_KEYDOWN && e.key.repeat == 0 &&
            (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            if (const auto back = session_ ? session_->game().BackCommand() : std::nullopt) Submit(*back);
        if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) continue;
        // The background of a desktop is a window that cannot be seen: minimised or hidden. An
        // unfocused window in plain sight keeps playing and takes clicks.
        switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: Submit(cmd::Quit{}); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetBackground(true); break;  // also a hidden browser page
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: SetBackground(false); break;
            default: break;
        }
    }
}

void App::ScrollByFinger(float normalisedDy) {
    // A finger dragged over a list scrolls it by as far as the finger moved (Dear ImGui scrolls
    // the hovered window by five lines of its font per wheel step). A mouse drag does not.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const float logicalDy = normalisedDy * static_cast<float>(h) / layout_.Scale();
    constexpr float kWheelStep = 5 * Fonts::kBodySize;
    ImGui::GetIO().MouseWheel += logicalDy / kWheelStep;
    // A finger that has moved this far scrolls and presses nothing: the button it went down on
    // lets go, so lifting the finger over the scrolled row does not click it.
    constexpr float kDragStart = 12;
    fingerTravel_ += std::fabs(logicalDy);
    if (fingerTravel_ > kDragStart) ImGui::ClearActiveID();
}

void App::ApplyScreenSleep() {
    const bool never = session_ && session_->game().setting.screen.neverSleep;
    if (sleepApplied_ && never == neverSleep_) return;
    // SDL keeps the screen awake by default; "off" hands the decision back to the system.
    never ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    neverSleep_ = never;
    sleepApplied_ = true;
}

void App::Frame(double dt) {
    clock_.dt = static_cast<float>(dt);
    clock_.now += clock_.dt;
    HandleEvents();
    if (session_ && !background_ && !Done()) {
        RunSteps(dt);
        KeepClockNearTheDevice();
    }
    ApplyScreenSleep();
    Draw();
    Render();
    pictures_->Atlas().Prepare();  // from the second frame on, the atlases are on their way
}

void App::Draw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    layout_.SetWindowSize(w, h);
    if (fonts_->Build(layout_.Scale())) {
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        ImGui_ImplSDLRenderer_CreateFontsTexture();
        placeholders_->Clear();  // drawn for the old size
    }
    // Captures asked for until now are of this frame, drawn after what asked for them.
    capture_.BeginDraw();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Screens are laid out in logical units; the pointer is brought into the same space.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    if (io.MousePos.x > -FLT_MAX / 2) {
        // The pointer comes in window units, which are fewer than pixels on a high-DPI display.
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        const float px = windowW > 0 ? static_cast<float>(w) / static_cast<float>(windowW) : 1.0f;
        const float py = windowH > 0 ? static_cast<float>(h) / static_cast<float>(windowH) : 1.0f;
        const Vec2 p = layout_.ToLogical({io.MousePos.x * px, io.MousePos.y * py});
        io.MousePos = ImVec2(p.x, p.y);
    }
    ImGui::NewFrame();

    fills_.BeginFrame(renderer_, layout_);
    if (!session_) {
        if (DrawDirectoryRefusal(*fonts_, fills_, refusalTitle_, refusal_)) refusedQuit_ = true;
        ImGui::Render();
        return;
    }
    pictures_->Atlas().SetPixelScale(layout_.Scale());
    // Clicks are applied after the screens are drawn: a command may rebuild the game, which the
    // screens still drawing this frame refer to.
    const Game& game = session_->game();
    ViewContext view{game, *fonts_, *pictures_, *placeholders_, layout_.Scale(), clock_, fills_,
                     presses_, [this](const Command& c) { clicked_.push_back(c); }};
    view.saveTextBox = &saveTextBox_;
    if (!game.main.screen.开始界面Visible) titleNotice_.clear();
    view.titleNotice = &titleNotice_;
    view.inputs = &inputs_;
    view.captured = captured_.get();
    view.windowOffset = layout_.Offset();
    const OpenPanels open = OpenPanelsOf(game);
    view.restackPanels = open != openPanels_;
    openPanels_ = open;
    if (game.main.screen.开始界面Visible) {
        DrawTitleScreen(view);
    } else {
        DrawMainScreen(view);
        DrawFormationPanels(view);
        DrawJobPanel(view);
        DrawHeroSkillPanel(view);
    }
    DrawTreasurePanels(view);
    if (!game.main.screen.开始界面Visible) DrawReStartPanels(view);
    presses_.EndFrame();
    DrawSettingsPanel(view);
    DrawADMenus(view);
    DrawAccountPanel(view);
    DrawHelpPanels(view);
    DrawADVideo(view);
    DrawTimeWarp(view);
    ImGui::Render();
    std::vector<Command> clicked = std::move(clicked_);
    clicked_.clear();
    for (const Command& c : clicked) Submit(c);
}

void App::Render() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    ImDrawData* data = ImGui::GetDrawData();
    // Every texture of the window is the renderer's, the font atlas included.
    ToWindowSpace(*data, layout_, w, h, [](ImTextureID id, int& tw, int& th) {
        return id && SDL_QueryTexture(static_cast<SDL_Texture*>(id), nullptr, nullptr, &tw, &th) == 0;
    });
    SDL_SetRenderDrawColor(renderer_, 8, 8, 12, 255);  // the bars beside the portrait screen
    SDL_RenderClear(renderer_);
    ImGui_ImplSDLRenderer_RenderDrawData(data);
    // The frame is drawn and not yet shown: the time-sand reset's capture is taken now.
    capture_.Fulfil(renderer_);
    SDL_RenderPresent(renderer_);
}

void App::Run() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    constexpr double kFrame = 1.0 / 60;
    while (!Done()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        Frame(dt);
        // Vsync paces most displays; this keeps the software renderer and hidden windows at 60
        // frames or fewer (10 in the background).
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        const double budget = background_ ? 0.1 : kFrame;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
}

namespace {

constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                    ImGuiWindowFlags_NoSavedSettings |
                                    ImGuiWindowFlags_NoBackground;

// The window's own background as one fast fill with a thin frame.
void PanelBackground(ViewContext& view, ImU32 background, bool frame) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 min = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const ImVec2 max(min.x + size.x, min.y + size.y);
    // The whole window, not only its padded content area.
    draw.PushClipRect(min, max, false);
    view.fills.Add(draw, min, max, background);
    if (frame) FrameRect(draw, min, max, IM_COL32(120, 110, 96, 255), 2);
    draw.PopClipRect();
}

}  // namespace

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

void FrameRect(ImDrawList& draw, ImVec2 min, ImVec2 max, ImU32 colour, float t) {
    draw.AddRectFilled(min, ImVec2(max.x, min.y + t), colour);
    draw.AddRectFilled(ImVec2(min.x, max.y - t), max, colour);
    draw.AddRectFilled(ImVec2(min.x, min.y + t), ImVec2(min.x + t, max.y - t), colour);
    draw.AddRectFilled(ImVec2(max.x - t, min.y + t), ImVec2(max.x, max.y - t), colour);
}

void Rule(ImDrawList& draw, ImVec2 start, float width, ImU32 colour) {
    draw.AddRectFilled(start, ImVec2(start.x + width, start.y + 1), colour);
}

namespace {

// Only the surface that takes input now gets clicks; every other window lets them through to
// nothing.
ImGuiWindowFlags InputFlags(const ViewContext& view, InputSurface surface) {
    return view.game.TopSurface() == surface ? ImGuiWindowFlags_None : ImGuiWindowFlags_NoInputs;
}

// The open panels are stacked in the order they are drawn (bottom first) whenever the set of
// open panels changed, so the one that takes input is also the one on top.
void StackPanel(const ViewContext& view) {
    if (view.restackPanels) ImGui::SetNextWindowFocus();
}

// The topmost panel dims everything below it.
void DimBelow(const ViewContext& view, InputSurface surface) {
    if (view.game.TopSurface() != surface) return;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.PushClipRect(ImVec2(0, 0), ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight), false);
    view.fills.Add(draw, ImVec2(0, 0), ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight),
                   IM_COL32(0, 0, 0, 110));
    draw.PopClipRect();
}

}  // namespace

bool BeginPanel(ViewContext& view, const char* id, InputSurface surface, ImVec2 pos, ImVec2 size,
                ImU32 background) {
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(size);
    StackPanel(view);
    const bool open = ImGui::Begin(id, nullptr, kFixed | InputFlags(view, surface));
    DimBelow(view, surface);
    PanelBackground(view, background, true);
    return open;
}

bool BeginAutoPanel(ViewContext& view, const char* id, InputSurface surface, ImVec2 pos, float width,
                    float maxHeight) {
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSizeConstraints(ImVec2(width, 60), ImVec2(width, maxHeight));
    StackPanel(view);
    const bool open =
        ImGui::Begin(id, nullptr, kFixed | ImGuiWindowFlags_AlwaysAutoResize | InputFlags(view, surface));
    DimBelow(view, surface);
    PanelBackground(view, look::kPanel, true);
    return open;
}

bool BeginScreen(ViewContext& view, const char* id, InputSurface surface, ImU32 background) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(Layout::kLogicalWidth, Layout::kLogicalHeight));
    const bool open = ImGui::Begin(id, nullptr,
                                   kFixed | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                       ImGuiWindowFlags_NoScrollbar |
                                       ImGuiWindowFlags_NoScrollWithMouse | InputFlags(view, surface));
    ImGui::PopStyleVar(3);
    PanelBackground(view, background, false);
    return open;
}

}  // namespace tq::app
