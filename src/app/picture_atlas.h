#pragma once
// The packed pictures of the asset step (tools/art/pack_atlases.py): portraits, bosses and icons
// in atlases under <assets>/atlas, found through its index. An atlas is loaded when a picture of
// it is first drawn (the browser fetches it then, without waiting for it), so a page that shows
// none of its pictures never loads it. Without the atlases (a build without the art) every
// lookup misses and the screens draw their generated plates.
#include <imgui.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/logic/atlas_index.h"
#include "platform/log.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tq::app {

class PictureAtlas {
public:
    PictureAtlas(SDL_Renderer* renderer, std::string directory, platform::Log& log);
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    struct Picture {
        ImTextureID texture = nullptr;
        ImVec2 uv0, uv1;
        const AtlasPlace* place = nullptr;
    };
    struct Lookup {
        Picture picture;   // texture null: nothing to draw
        bool pending = false;  // its atlas is still on its way (the browser)
    };
    // Starts reading every atlas ahead of its first use (app/picture_file.h), once; called after
    // the window's first frame, which needs none of them.
    void Prepare();
    // The picture of `key` for a square of `pixels` window pixels.
    Lookup Find(std::string_view key, float pixels);
    bool Has(std::string_view key) const { return index_.Has(key); }
    // A generated plate was drawn for `key`. Where the atlas has a picture of it and that could
    // be drawn, that is a fault of the screen: counted, and logged once per key.
    void CountFallback(std::string_view key, bool pending);
    int Fallbacks() const { return fallbacks_; }
    // Window pixels per logical unit, for the pictures drawn without a ViewContext.
    void SetPixelScale(float scale) { pixelScale_ = scale; }
    float PixelScale() const { return pixelScale_; }
    // The credits panel's text, written by the asset step from the tables; empty without it.
    const std::string& Credits() const { return credits_; }

private:
    struct Atlas {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool tried = false;
    };
    SDL_Renderer* renderer_;
    platform::Log& log_;
    std::string directory_;
    AtlasIndex index_;
    std::vector<Atlas> atlases_;
    std::string credits_;
    int fallbacks_ = 0;
    bool prepared_ = false;
    float pixelScale_ = 1;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace tq::app
