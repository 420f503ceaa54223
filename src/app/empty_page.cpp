/*
 * Fills a page area with just two centred captions, the page's tab name and a fainter notice
 * below; `page` indexes the tab names unchecked, so it must be valid.
 */
#include "app/authored_texts.h"
#include "app/rich_text_view.h"
#include "app/screens.h"

namespace tq::app {

void DrawEmptyPage(ViewContext&, const PageArea& area, int page) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const float x = (area.min.x + area.max.x) / 2;
    RichCaption(draw, ImVec2(x, area.min.y + 30), texts::kPageTabs[page], palette::page::kText, look::kTextSize, true);
    RichCaption(draw, ImVec2(x, area.min.y + 200), texts::kEmptyPage, palette::page::kFaint, look::kTextSize, true);
}

}  // namespace tq::app
