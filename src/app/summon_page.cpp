// The summon page: summons, their actives and blue magic.
#include "app/screens.h"

namespace tq::app {

void DrawSummonPage(ViewContext& view, const PageArea& area) { DrawEmptyPage(view, area, 4); }

}  // namespace tq::app
