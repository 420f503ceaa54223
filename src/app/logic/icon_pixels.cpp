/*
 * Computes the icon one pixel at a time from shape tests in design coordinates, with no stored
 * picture.
 */
#include "app/logic/icon_pixels.h"

namespace tq::app {

IconColour IconPixel(int x, int y, int side) {
    constexpr int kDesign = 64;
    // Integer scaling, so `side` must not be zero: at side 180, x = 179 samples column 63.
    x = x * kDesign / side;
    y = y * kDesign / side;
    constexpr IconColour tile{30, 34, 64}, cover{120, 36, 44}, edge{236, 200, 96}, pages{244, 236, 214};
    const bool inBook = x >= 14 && x < 52 && y >= 8 && y < 56;
    if (!inBook) return tile;
    const bool border = x < 17 || x >= 49 || y < 11 || y >= 53;
    const bool spine = x >= 17 && x < 22;
    const bool pageEdge = x >= 46 && y >= 11 && y < 53 && (y % 3 != 0);
    const bool emblem = (x - 34) * (x - 34) + (y - 30) * (y - 30) <= 36;
    // The first match wins, so border and spine cover the rest.
    return border || spine ? edge : pageEdge ? pages : emblem ? edge : cover;
}

}  // namespace tq::app
