#include "game/game.h"

namespace tq {

const char* InputSurfaceName(InputSurface surface) {
    switch (surface) {
        case InputSurface::Title: return "标题画面";
        case InputSurface::AllowMenu: return "初次启动面板";
        case InputSurface::Main: return "主画面";
        case InputSurface::FormationPicker: return "角色选择面板";
        case InputSurface::TeamMenu: return "编队面板";
        case InputSurface::JobPanel: return "职业面板";
        case InputSurface::Settings: return "设置面板";
        case InputSurface::SaveText: return "存档文本面板";
        case InputSurface::Teach: return "教程面板";
        case InputSurface::List: return "等级列表面板";
        case InputSurface::Popup: return "提示面板";
    }
    return "";
}

InputSurface Game::TopSurface() const {
    // In drawing order from the top: the popup, the level list, the tutorial panel, the settings
    // panel with the save-text panel over it, then the screen's own panels: the job panel over
    // the saved-team menu over the hero picker (the first-start panel belongs to the title
    // screen).
    const HelpScreen& h = help.screen;
    if (h.popup.visible) return InputSurface::Popup;
    if (h.list.visible) return InputSurface::List;
    if (h.teach.visible) return InputSurface::Teach;
    if (setting.screen.visible)
        return save.screen.saveTextMenuVisible ? InputSurface::SaveText : InputSurface::Settings;
    if (main.screen.开始界面Visible)
        return save.screen.AllowMenuVisible ? InputSurface::AllowMenu : InputSurface::Title;
    if (main.jobPanel.visible) return InputSurface::JobPanel;
    if (heroData.formation.teamMenu.visible) return InputSurface::TeamMenu;
    if (heroData.formation.picker.visible) return InputSurface::FormationPicker;
    return InputSurface::Main;
}

std::optional<Command> Game::BackCommand() const {
    switch (TopSurface()) {
        case InputSurface::Popup: return cmd::CloseHelp{};
        case InputSurface::List: return cmd::CloseHelpList{};
        case InputSurface::Teach: return cmd::CloseTeach{};
        case InputSurface::Settings: return cmd::CloseSetMenu{};
        case InputSurface::JobPanel: return cmd::JobInfClose{};
        case InputSurface::SaveText: return cmd::CloseSaveTextMenu{};
        case InputSurface::AllowMenu: return cmd::CloseAllowMenu{};
        case InputSurface::FormationPicker: return cmd::FormationOnChange{};
        case InputSurface::TeamMenu: return cmd::CloseTeamMenu{};
        case InputSurface::Title:
        case InputSurface::Main: break;
    }
    return std::nullopt;
}

}  // namespace tq
