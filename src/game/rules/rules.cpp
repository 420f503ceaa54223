/*
 * Holds the gate shared by the screen commands; a paused engine is reported before a wrong
 * surface.
 */
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Need(const Game& game, InputSurface surface) {
    if (game.engine.Paused()) return "游戏在后台";
    const InputSurface top = game.TopSurface();
    if (top == surface) return {};
    return std::string("不在") + InputSurfaceName(surface) + "（当前为" + InputSurfaceName(top) + "）";
}

}  // namespace tq::rules
