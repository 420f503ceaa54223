#pragma once
#include <string>

struct SDL_Surface;

namespace tq::app {

// Decoding of the PNG pictures under the assets directory. The desktop decodes with SDL_image;
// the browser build, whose SDL_image port cannot be fetched, with stb_image (src/web).
void StartPictureDecoding();
void StopPictureDecoding();
// Whether a picture file can be read now. The desktop reads its files where they are; the
// browser fetches a file the first time it is asked for and says no until it has come (or
// failed, when the read then fails).
bool PictureFileReady(const std::string& path);
// The picture as a surface the caller frees; nullptr with `error` set when it cannot be read.
SDL_Surface* LoadPictureFile(const std::string& path, std::string& error);

}  // namespace tq::app
