#include "game/game.h"

namespace tq {

const char* InputSurfaceName(InputSurface surface) {
    switch (surface) {
        case InputSurface::Title: return "标题画面";
        case InputSurface::AllowMenu: return "初次启动面板";
        case InputSurface::Main: return "主画面";
        case InputSurface::TreasureBox: return "宝箱画面";
        case InputSurface::TreasureSummary: return "宝箱结果面板";
        case InputSurface::Settings: return "设置面板";
        case InputSurface::Teach: return "教程面板";
        case InputSurface::List: return "等级列表面板";
        case InputSurface::Popup: return "提示面板";
    }
    return "";
}

InputSurface Game::TopSurface() const {
    // In drawing order from the top: the popup, the level list, the tutorial panel, the settings
    // panel, the summary of an automatic opening, the box screen, then the screen itself (the
    // first-start panel belongs to the title screen).
    const HelpScreen& h = help.screen;
    if (h.popup.visible) return InputSurface::Popup;
    if (h.list.visible) return InputSurface::List;
    if (h.teach.visible) return InputSurface::Teach;
    if (setting.screen.visible) return InputSurface::Settings;
    if (treasure.summary.visible) return InputSurface::TreasureSummary;
    if (treasure.box.visible) return InputSurface::TreasureBox;
    if (main.screen.开始界面Visible)
        return save.screen.AllowMenuVisible ? InputSurface::AllowMenu : InputSurface::Title;
    return InputSurface::Main;
}

std::optional<Command> Game::BackCommand() const {
    switch (TopSurface()) {
        case InputSurface::Popup: return cmd::CloseHelp{};
        case InputSurface::List: return cmd::CloseHelpList{};
        case InputSurface::Teach: return cmd::CloseTeach{};
        case InputSurface::Settings: return cmd::CloseSetMenu{};
        case InputSurface::AllowMenu: return cmd::CloseAllowMenu{};
        case InputSurface::TreasureSummary: return cmd::CloseAutoOpenList{};
        case InputSurface::TreasureBox: return cmd::CloseTreasureBox{};
        case InputSurface::Title:
        case InputSurface::Main: break;
    }
    return std::nullopt;
}

}  // namespace tq
