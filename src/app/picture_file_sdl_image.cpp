// The desktop's picture decoding: SDL_image. A picture prepared ahead is decoded on a thread of
// its own, so that the atlases of the battle and the lists are ready before the first screen that
// shows them, and that screen's frame does not wait for them.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <future>
#include <map>
#include <utility>

#include "app/picture_file.h"

namespace tq::app {
namespace {

struct Decoded {
    SDL_Surface* surface = nullptr;
    std::string error;
};

Decoded Decode(const std::string& path) {
    Decoded d;
    d.surface = IMG_Load(path.c_str());
    if (!d.surface) d.error = IMG_GetError();  // SDL keeps its error per thread
    return d;
}

// On a thread of its own: SDL frees what it keeps per thread only for its own threads.
Decoded DecodeAhead(const std::string& path) {
    Decoded d = Decode(path);
    SDL_TLSCleanup();
    return d;
}

// The decodes under way or done, by path; touched by the window's thread only.
std::map<std::string, std::future<Decoded>>& Prepared() {
    static std::map<std::string, std::future<Decoded>> prepared;
    return prepared;
}

}  // namespace

void StartPictureDecoding() { IMG_Init(IMG_INIT_PNG); }

void StopPictureDecoding() {
    // Waits for the decodes still running; a picture prepared and never asked for is freed.
    for (auto& [path, decode] : Prepared()) SDL_FreeSurface(decode.get().surface);
    Prepared().clear();
    IMG_Quit();
}

void PreparePictureFile(const std::string& path) {
    if (!Prepared().count(path)) Prepared().emplace(path, std::async(std::launch::async, DecodeAhead, path));
}

bool PictureFileReady(const std::string& path) {
    const auto it = Prepared().find(path);
    return it == Prepared().end() || it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SDL_Surface* LoadPictureFile(const std::string& path, std::string& error) {
    Decoded d;
    if (const auto it = Prepared().find(path); it != Prepared().end()) {
        d = it->second.get();
        Prepared().erase(it);
    } else {
        d = Decode(path);
    }
    error = std::move(d.error);
    return d.surface;
}

}  // namespace tq::app
