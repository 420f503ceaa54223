#include "game/game.h"

namespace tq {

const char* InputSurfaceName(InputSurface surface) {
    switch (surface) {
        case InputSurface::Title: return "标题画面";
        case InputSurface::AllowMenu: return "初次启动面板";
        case InputSurface::Main: return "主画面";
        case InputSurface::FormationPicker: return "角色选择面板";
        case InputSurface::TeamMenu: return "编队面板";
        case InputSurface::TreasureBox: return "宝箱画面";
        case InputSurface::TreasureSummary: return "宝箱结果面板";
        case InputSurface::JobPanel: return "职业面板";
        case InputSurface::HeroSkillPanel: return "职业强化面板";
        case InputSurface::Settings: return "设置面板";
        case InputSurface::SaveText: return "存档文本面板";
        case InputSurface::ADAllowMenu: return "广告同意面板";
        case InputSurface::ADMenu: return "广告面板";
        case InputSurface::LoginMenu: return "账号面板";
        case InputSurface::ADVideo: return "广告视频";
        case InputSurface::Teach: return "教程面板";
        case InputSurface::List: return "等级列表面板";
        case InputSurface::Popup: return "提示面板";
        case InputSurface::ReStartMenu: return "时之沙重置面板";
        case InputSurface::Quiz: return "问答面板";
    }
    return "";
}

InputSurface Game::TopSurface() const { return TopSurfaceOf(true); }

InputSurface Game::TopSurfaceWithoutTeach() const { return TopSurfaceOf(false); }

InputSurface Game::TopSurfaceOf(bool withTeach) const {
    // In drawing order from the top: an ad's video, the popup, the level list, the tutorial
    // panel, the account panel, the ad menu, the ad consent menu, the settings panel with the
    // save-text panel over it, the summary of an automatic opening, the box screen, then the
    // screen's own panels: the job panel over the saved-team menu over the hero picker (the
    // first-start panel belongs to the title screen); the hero-skill panel lies over the job
    // panel it was opened from.
    const HelpScreen& h = help.screen;
    if (vantuAD.VideoInFront()) return InputSurface::ADVideo;
    if (h.popup.visible) return InputSurface::Popup;
    if (h.list.visible) return InputSurface::List;
    // A waiting tutorial is not there yet.
    if (withTeach && h.teach.visible && !h.teach.waiting) return InputSurface::Teach;
    if (net.screen.LoginMenu) return InputSurface::LoginMenu;
    if (adBuff.screen.ADMenu) return InputSurface::ADMenu;
    if (adBuff.screen.ADAllowMenu) return InputSurface::ADAllowMenu;
    if (setting.screen.visible)
        return save.screen.saveTextMenuVisible ? InputSurface::SaveText : InputSurface::Settings;
    // A quiz question over the time-sand reset screen.
    if (quiz.Showing()) return InputSurface::Quiz;
    if (reStart.screen.ReStartMenu) return InputSurface::ReStartMenu;
    if (treasure.summary.visible) return InputSurface::TreasureSummary;
    if (treasure.box.visible) return InputSurface::TreasureBox;
    if (main.screen.开始界面Visible)
        return save.screen.AllowMenuVisible ? InputSurface::AllowMenu : InputSurface::Title;
    if (heroData.skillScreen.visible) return InputSurface::HeroSkillPanel;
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
        case InputSurface::HeroSkillPanel: return cmd::CloseHeroSkillList{};
        case InputSurface::SaveText: return cmd::CloseSaveTextMenu{};
        case InputSurface::ADAllowMenu: return cmd::CloseADAllowMenu{};
        case InputSurface::ADMenu: return cmd::CloseADMenu{};
        case InputSurface::LoginMenu: return cmd::CloseLoginMenu{};
        case InputSurface::ADVideo: return cmd::CloseAdVideo{};
        case InputSurface::AllowMenu: return cmd::CloseAllowMenu{};
        case InputSurface::FormationPicker: return cmd::FormationOnChange{};
        case InputSurface::TeamMenu: return cmd::CloseTeamMenu{};
        case InputSurface::TreasureSummary: return cmd::CloseAutoOpenList{};
        case InputSurface::TreasureBox: return cmd::CloseTreasureBox{};
        case InputSurface::ReStartMenu:
            if (reStart.ResetRunning()) break;
            return cmd::CloseReStartMenu{};
        case InputSurface::Quiz: break;  // the question stays until it is answered
        case InputSurface::Title:
        case InputSurface::Main: break;
    }
    return std::nullopt;
}

}  // namespace tq
