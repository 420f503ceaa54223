// The artifact page: artifacts, special artifacts, tome stones.
#include "app/screens.h"

namespace tq::app {

void DrawArtifactPage(ViewContext& view, const PageArea& area) { DrawEmptyPage(view, area, 3); }

}  // namespace tq::app
