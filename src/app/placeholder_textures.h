#pragma once
#include <imgui.h>

#include <functional>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace tq::app {

// Placeholder pictures drawn once into textures of their on-screen pixel size and then shown
// as plain picture copies: the software renderer copies a texture far faster than it fills the
// shapes' triangles each frame.
class PlaceholderTextures {
public:
    // Draws into a square of `pixels` texture pixels: centre, side length, text size.
    using Paint = std::function<void(ImDrawList&, ImVec2 centre, float side, float textSize)>;

    explicit PlaceholderTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PlaceholderTextures();
    PlaceholderTextures(const PlaceholderTextures&) = delete;
    PlaceholderTextures& operator=(const PlaceholderTextures&) = delete;

    // The texture of `key` at a pixel size, painted on first use (inside an ImGui frame, which
    // provides the font); null when the renderer cannot draw into textures.
    SDL_Texture* Get(const std::string& key, int pixels, float textPixels, const Paint& paint);
    // Forgets every texture (the display scale changed, so all sizes did).
    void Clear();

private:
    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, SDL_Texture*> textures_;
    bool unsupported_ = false;
};

}  // namespace tq::app
