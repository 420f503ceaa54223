// Build step: the page's home-screen icons, drawn from the window's icon.
// Usage: tomequest-web-icon OUTPUT.png SIDE
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/logic/icon_pixels.h"

// A wrong argument count leaves side at 0, as atoi does for text that is not a number, so both end
// in the range check below.
int main(int argc, char** argv) {
    const int side = argc == 3 ? std::atoi(argv[2]) : 0;
    if (side < 16 || side > 1024) {
        std::fprintf(stderr, "usage: tomequest-web-icon OUTPUT.png SIDE (16..1024)\n");
        return 2;
    }
    std::vector<unsigned char> rgb(static_cast<size_t>(side) * side * 3);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const tq::app::IconColour c = tq::app::IconPixel(x, y, side);
            // Rows are packed without padding: at side 16, pixel (2, 1) starts at byte (16 + 2) *
            // 3 = 54, matching the stride of side * 3 given to the writer.
            unsigned char* p = &rgb[(static_cast<size_t>(y) * side + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    return stbi_write_png(argv[1], side, side, 3, rgb.data(), side * 3) ? 0 : 1;
}
