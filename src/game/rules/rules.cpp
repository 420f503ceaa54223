/*
 * Holds the check that the rules share: a command passes only if the engine runs and its surface
 * is on top.
 */
#include "game/rules/rules.h"

namespace tq::rules {

Refusal Need(const Game& game, InputSurface surface) {
    // Tested first, so a paused game answers Background whatever surface is on top.
    if (game.engine.Paused()) return RefusalCode::Background;
    const InputSurface top = game.TopSurface();
    if (top == surface) return {};
    return {RefusalCode::OtherSurface,
            std::string("不在") + InputSurfaceName(surface) + "（当前为" + InputSurfaceName(top) + "）"};
}

}  // namespace tq::rules
