// The desktop's picture decoding: SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include "app/picture_file.h"

namespace tq::app {

void StartPictureDecoding() { IMG_Init(IMG_INIT_PNG); }

void StopPictureDecoding() { IMG_Quit(); }

bool PictureFileReady(const std::string&) { return true; }

SDL_Surface* LoadPictureFile(const std::string& path, std::string& error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) error = IMG_GetError();
    return surface;
}

}  // namespace tq::app
