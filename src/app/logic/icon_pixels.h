#pragma once
#include <cstdint>

namespace tq::app {

// Authored content: the game's icon, a closed gold-edged tome on a night-blue tile.
struct IconColour {
    uint8_t r, g, b;
};
// The icon's pixel at (x, y) of a square of `side` pixels (the design is 64 pixels square;
// other sizes sample it). The browser build's home-screen icons are drawn from it too.
IconColour IconPixel(int x, int y, int side);

}  // namespace tq::app
