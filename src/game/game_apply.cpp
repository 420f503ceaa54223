// The rules of the command table: which commands the screens as they stand could have produced,
// and the function each one calls.
#include <string>

#include "core/command_text.h"
#include "game/game.h"

namespace tq {
namespace {

constexpr const char* kNotShown = "按钮未显示";
constexpr const char* kOutOfRange = "参数超出范围";

// Carries out one command on the game, or says why the screens could not have produced it.
class CommandRules {
public:
    explicit CommandRules(Game& game) : g(game) {}

    // An empty result: carried out.
    using Refusal = std::string;

    // --- title screen ---
    Refusal operator()(const cmd::NewGame&) {
        if (auto r = Need(InputSurface::Title); !r.empty()) return r;
        if (!g.save.screen.newGameButtonVisible) return kNotShown;
        g.main.NewGame();
        return {};
    }
    Refusal operator()(const cmd::ContinueGame&) {
        if (auto r = Need(InputSurface::Title); !r.empty()) return r;
        if (!g.save.screen.continueButtonVisible) return kNotShown;
        g.main.ContinueGame();
        return {};
    }
    Refusal operator()(const cmd::CloseAllowMenu&) {
        if (auto r = Need(InputSurface::AllowMenu); !r.empty()) return r;
        g.save.CloseAllowMenu();
        return {};
    }

    // --- main screen ---
    Refusal operator()(const cmd::MainMenuSelect& c) {
        if (auto r = Need(InputSurface::Main); !r.empty()) return r;
        if (c.ID < 0 || c.ID >= static_cast<int32_t>(g.main.screen.MainMenu.size())) return kOutOfRange;
        if (!g.main.screen.TabVisible(c.ID)) return kNotShown;
        g.main.MainMenuSelect(c.ID);
        return {};
    }
    Refusal operator()(const cmd::ShowSetMenu&) {
        if (auto r = Need(InputSurface::Main); !r.empty()) return r;
        g.setting.ShowSetMenu();
        return {};
    }

    // --- settings panel ---
    Refusal operator()(const cmd::CloseSetMenu&) { return InSettings([&] { g.setting.CloseSetMenu(); }); }
    Refusal operator()(const cmd::Set1& c) { return InSettings([&] { g.setting.Set1(c.on); }); }
    Refusal operator()(const cmd::Set2& c) {
        if (c.index < 0 || c.index > 2) return kOutOfRange;
        return InSettings([&] { g.setting.Set2(c.index); });
    }
    Refusal operator()(const cmd::Set3& c) { return InSettings([&] { g.setting.Set3(c.on); }); }
    Refusal operator()(const cmd::OnCloseGame&) { return InSettings([&] { g.setting.OnCloseGame(); }); }
    Refusal operator()(const cmd::SwitchHelpName& c) {
        if (auto r = Need(InputSurface::Settings); !r.empty()) return r;
        if (!g.setting.TeachButtonShown(c.name)) return kNotShown;
        g.setting.SwitchHelpName(c.name);
        return {};
    }

    // --- message surfaces ---
    Refusal operator()(const cmd::CloseHelp&) {
        if (auto r = Need(InputSurface::Popup); !r.empty()) return r;
        g.help.CloseHelp();
        return {};
    }
    Refusal operator()(const cmd::PressRelationButton&) {
        if (auto r = Need(InputSurface::Popup); !r.empty()) return r;
        if (!g.help.screen.relation.visible) return kNotShown;
        g.help.PressRelationButton();
        return {};
    }
    Refusal operator()(const cmd::CloseTeach&) {
        if (auto r = Need(InputSurface::Teach); !r.empty()) return r;
        g.help.CloseTeach();
        return {};
    }
    Refusal operator()(const cmd::CloseHelpList&) {
        if (auto r = Need(InputSurface::List); !r.empty()) return r;
        g.help.CloseHelpList();
        return {};
    }

    // --- system events: always taken ---
    Refusal operator()(const cmd::Pause&) {
        g.engine.Pause();
        return {};
    }
    Refusal operator()(const cmd::Resume&) {
        // The owner has set the clock to the reading the command carries.
        g.engine.Resume();
        return {};
    }
    Refusal operator()(const cmd::Quit&) { return {}; }
    Refusal operator()(const cmd::Clock&) { return {}; }

private:
    // The surface a command's control sits on must be the one that takes input now.
    Refusal Need(InputSurface surface) const {
        if (g.engine.Paused()) return "游戏在后台";
        const InputSurface top = g.TopSurface();
        if (top == surface) return {};
        return std::string("不在") + InputSurfaceName(surface) + "（当前为" + InputSurfaceName(top) + "）";
    }
    template <class F>
    Refusal InSettings(F carryOut) {
        if (auto r = Need(InputSurface::Settings); !r.empty()) return r;
        carryOut();
        return {};
    }
    Game& g;
};

}  // namespace

bool Game::Apply(const Command& command) {
    if (std::holds_alternative<cmd::Quit>(command)) systemQuit_ = true;
    CommandRules rules(*this);
    const std::string refusal = std::visit(rules, command);
    if (refusal.empty()) return true;
    return Refuse(command, refusal);
}

bool Game::Refuse(const Command& command, const std::string& reason) {
    platform.log.Warning("拒绝命令 " + FormatCommand(command) + "：" + reason);
    return false;
}

}  // namespace tq
