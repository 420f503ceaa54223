/*
 * Guards the commands of the ad page, the ad menus, the ad video and the login menu. Each rule
 * first checks that its surface takes input, then that the particular button is shown, then any
 * argument, and only then acts through `live`. The ad page is a part of the main screen, while the
 * ad, permission and login menus are surfaces of their own. The video's close button is the
 * exception and makes its own checks in place of Need.
 */
#include "game/rules/online_rules.h"

namespace tq::rules {

namespace {

// The ad page is open on the upgrade-tree screen and takes input.
Refusal NeedADPage(const Game& g) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // Both conditions matter: the ad page's flag alone doesn't tell which main page is on screen.
    if (g.main.screen.openPage != 2 || !g.adBuff.screen.adPageOpen) return kNotShown;
    return {};
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::ADPageSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // NeedADPage would be too strict here: with `open` true the command is what brings the ad page
    // up, so it has to pass while that page is still closed.
    if (g.main.screen.openPage != 2) return kNotShown;
    // The tactics page shows one of its pages at a time: the ad page, or the summary.
    if (live) live->tactics.MenuSelect(c.open ? 6 : 1);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::外部资本介入&) {
    if (auto r = NeedADPage(g); !r.empty()) return r;
    if (live) live->adBuff.外部资本介入();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::Exp填充&) {
    if (auto r = NeedADPage(g); !r.empty()) return r;
    if (!g.adBuff.screen.ADExpButton) return kNotShown;  // hidden while the top-up cools down
    if (live) live->adBuff.Exp填充();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ADUseAllow&) {
    // The permission menu is a surface of its own, so its three commands need no further button
    // test.
    if (auto r = Need(g, InputSurface::ADAllowMenu); !r.empty()) return r;
    if (live) live->adBuff.ADUseAllow();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ADUseNOAllow&) {
    if (auto r = Need(g, InputSurface::ADAllowMenu); !r.empty()) return r;
    if (live) live->adBuff.ADUseNOAllow();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseADAllowMenu&) {
    if (auto r = Need(g, InputSurface::ADAllowMenu); !r.empty()) return r;
    if (live) live->adBuff.CloseADAllowMenu();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::showAutoAd&) {
    if (auto r = Need(g, InputSurface::ADMenu); !r.empty()) return r;
    // The ad menu can be up without this button, so the surface check alone is not enough.
    if (!g.adBuff.screen.ADOKButton) return kNotShown;
    if (live) live->vantuAD.showAutoAd();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::Do消耗次数&) {
    if (auto r = Need(g, InputSurface::ADMenu); !r.empty()) return r;
    // This button has its own flag, separate from the ADOKButton that showAutoAd tests.
    if (!g.adBuff.screen.NOAD) return kNotShown;
    if (live) live->net.Do消耗次数();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseADMenu&) {
    if (auto r = Need(g, InputSurface::ADMenu); !r.empty()) return r;
    if (live) live->adBuff.CloseADMenu();
    return {};
}

// Need is not called, because it refuses whenever the engine is paused and requires a given
// surface on top.
Refusal Rule(const Game& g, Game* live, const cmd::CloseAdVideo&) {
    // The video plays while the game is in the background: only the window's own absence stops
    // its close button.
    if (!g.vantuAD.VideoInFront()) return kNotShown;
    // Tested after the video's presence, so with no video in front the answer is NotShown even if
    // the window is away.
    if (g.InBackground(Game::Background::Window)) return RefusalCode::Background;
    if (live) live->vantuAD.CloseVideo();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ShowLoginMenu&) {
    // Opening the login menu is a command of the ad menu, so it is refused from the plain main
    // screen.
    if (auto r = Need(g, InputSurface::ADMenu); !r.empty()) return r;
    if (live) live->net.ShowLoginMenu();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::Do登录& c) {
    if (auto r = Need(g, InputSurface::LoginMenu); !r.empty()) return r;
    // The login form must be showing and the service must not be marked off; either failure gives
    // NotShown.
    if (!g.net.screen.LoginF || g.net.screen.serviceOff) return kNotShown;
    // A name of exactly kNameFieldBytes passes. An empty name is not refused here and goes on to
    // the login call.
    if (c.name.size() > Net::kNameFieldBytes) return kOutOfRange;  // more than the field holds
    if (live) live->net.Do登录(c.name);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::退出登录&) {
    if (auto r = Need(g, InputSurface::LoginMenu); !r.empty()) return r;
    // LoginT gates logging out as LoginF gates logging in; each command reads only its own flag.
    if (!g.net.screen.LoginT) return kNotShown;
    if (live) live->net.退出登录();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::复制设备号&) {
    if (auto r = Need(g, InputSurface::LoginMenu); !r.empty()) return r;
    if (live) live->net.复制设备号();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseLoginMenu&) {
    if (auto r = Need(g, InputSurface::LoginMenu); !r.empty()) return r;
    if (live) live->net.CloseLoginMenu();
    return {};
}

}  // namespace tq::rules
