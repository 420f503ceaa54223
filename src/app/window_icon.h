#pragma once

struct SDL_Window;

namespace tq::app {

// Authored content: the window's icon, a closed gold-edged tome on a night-blue tile, painted
// pixel by pixel so that no picture file is needed.
void SetWindowIcon(SDL_Window* window);

}  // namespace tq::app
