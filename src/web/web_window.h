#pragma once
#include "web/page_options.h"

namespace tq::web {

// Opens the window on the page's canvas and hands its frames to the browser's frame callback;
// returns at once (the page goes on in the callback), 1 when the window cannot be opened.
int RunWindow(const PageOptions& page);

}  // namespace tq::web
