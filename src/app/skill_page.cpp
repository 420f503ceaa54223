// The skill page: the party skill list.
#include "app/screens.h"

namespace tq::app {

void DrawSkillPage(ViewContext& view, const PageArea& area) { DrawEmptyPage(view, area, 1); }

}  // namespace tq::app
