// The tactics page: the information panel and the ad page.
#include "app/screens.h"

namespace tq::app {

void DrawTacticsPage(ViewContext& view, const PageArea& area) { DrawEmptyPage(view, area, 2); }

}  // namespace tq::app
