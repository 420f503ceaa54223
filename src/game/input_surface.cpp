#include "game/game.h"

namespace tq {

const char* InputSurfaceName(InputSurface surface) {
    switch (surface) {
        case InputSurface::Title: return "标题画面";
        case InputSurface::AllowMenu: return "初次启动面板";
        case InputSurface::Main: return "主画面";
        case InputSurface::JobPanel: return "职业面板";
        case InputSurface::Settings: return "设置面板";
        case InputSurface::Teach: return "教程面板";
        case InputSurface::List: return "等级列表面板";
        case InputSurface::Popup: return "提示面板";
    }
    return "";
}

InputSurface Game::TopSurface() const {
    // In drawing order from the top: the popup, the level list, the tutorial panel, the settings
    // panel, the job panel, then the screen itself (the first-start panel belongs to the title
    // screen).
    const HelpScreen& h = help.screen;
    if (h.popup.visible) return InputSurface::Popup;
    if (h.list.visible) return InputSurface::List;
    if (h.teach.visible) return InputSurface::Teach;
    if (setting.screen.visible) return InputSurface::Settings;
    if (main.jobPanel.visible && !main.screen.开始界面Visible) return InputSurface::JobPanel;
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
        case InputSurface::JobPanel: return cmd::JobInfClose{};
        case InputSurface::AllowMenu: return cmd::CloseAllowMenu{};
        case InputSurface::Title:
        case InputSurface::Main: break;
    }
    return std::nullopt;
}

}  // namespace tq
