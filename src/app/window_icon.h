#pragma once

struct SDL_Window;

namespace tq::app {

// The game's icon (app/logic/icon_pixels.h) as the window's, painted pixel by pixel so that no
// picture file is needed.
void SetWindowIcon(SDL_Window* window);

}  // namespace tq::app
