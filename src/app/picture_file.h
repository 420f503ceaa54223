#pragma once
#include <string>

struct SDL_Surface;

namespace tq::app {

// Decoding of the PNG pictures under the assets directory. The desktop decodes with SDL_image;
// the browser build, whose SDL_image port cannot be fetched, with stb_image (src/web).
void StartPictureDecoding();
void StopPictureDecoding();
// The picture as a surface the caller frees; nullptr with `error` set when it cannot be read.
SDL_Surface* LoadPictureFile(const std::string& path, std::string& error);

}  // namespace tq::app
