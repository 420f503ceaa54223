#pragma once
#include <string>

struct SDL_Surface;

namespace tq::app {

// Decoding of the PNG pictures under the assets directory. The desktop decodes with SDL_image;
// the browser build, whose SDL_image port cannot be fetched, with stb_image (src/web).
void StartPictureDecoding();
void StopPictureDecoding();
// Starts reading a picture before it is first asked for, where that costs the window nothing:
// the desktop decodes it on a thread of its own; the browser, which fetches a picture only when
// a screen first asks for it, does nothing.
void PreparePictureFile(const std::string& path);
// Whether a picture file can be read now. The desktop reads its files where they are, and a
// prepared one once its decoding is done; the browser fetches a file the first time it is asked
// for and says no until it has come (or failed, when the read then fails).
bool PictureFileReady(const std::string& path);
// The picture as a surface the caller frees; nullptr with `error` set when it cannot be read.
SDL_Surface* LoadPictureFile(const std::string& path, std::string& error);

}  // namespace tq::app
