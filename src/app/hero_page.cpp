// The hero page: the hero list and the formation.
#include "app/screens.h"

namespace tq::app {

void DrawHeroPage(ViewContext& view, const PageArea& area) {
    if (view.game.heroData.formation.visible)
        DrawFormationEditor(view, area);
    else
        DrawEmptyPage(view, area, 0);
}

}  // namespace tq::app
