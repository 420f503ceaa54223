#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/picture_atlas.h"
#include "platform/log.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tq::app {

// Pictures from PNG files under the assets directory, loaded on first use and kept. A picture
// of a list ("BossImg" entry 12) is <assets>/BossImg/12.png, a single picture ("HitImg") is
// <assets>/HitImg.png. A missing file is remembered too, so the lookup costs nothing per frame
// and the caller draws its placeholder.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string assetDirectory, platform::Log& log);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // index < 0 names a single picture.
    const Entry& Get(const std::string& key, int index);
    // The packed pictures of <assets>/atlas.
    PictureAtlas& Atlas() { return atlas_; }

private:
    SDL_Renderer* renderer_;
    platform::Log& log_;
    std::string directory_;
    std::map<std::pair<std::string, int>, Entry> entries_;
    PictureAtlas atlas_;
};

}  // namespace tq::app
