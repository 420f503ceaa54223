// The Ambition page: the Ambition, Leadership and Road lists.
#include "app/screens.h"

namespace tq::app {

void DrawYabouPage(ViewContext& view, const PageArea& area) { DrawEmptyPage(view, area, 5); }

}  // namespace tq::app
