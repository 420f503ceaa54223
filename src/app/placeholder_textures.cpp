#include "app/placeholder_textures.h"

#include <SDL.h>

namespace tq::app {

// The renderer must still exist here, since SDL frees a renderer's textures along with it.
PlaceholderTextures::~PlaceholderTextures() { Clear(); }

void PlaceholderTextures::Clear() {
    for (auto& [key, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
}

SDL_Texture* PlaceholderTextures::Get(const std::string& key, int pixels, float textPixels,
                                      const Paint& paint) {
    if (unsupported_ || pixels <= 0) return nullptr;
    const auto found = textures_.find({key, pixels});
    if (found != textures_.end()) return found->second;

    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, pixels, pixels);
    if (!texture) {
        // One failed creation ends all further tries: later calls return null at the top.
        unsupported_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.PushClipRect(ImVec2(0, 0), ImVec2(static_cast<float>(pixels), static_cast<float>(pixels)));
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    const float side = static_cast<float>(pixels);
    paint(list, ImVec2(side / 2, side / 2), side, textPixels);

    // The caller's target is kept and put back after painting, so the rest of the frame goes where
    // it did before.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback || cmd.ElemCount == 0) continue;
        // Indices count from the command's own first vertex: with 100 vertices and an offset of
        // 60, 40 remain to pass on.
        const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
        SDL_RenderGeometryRaw(
            renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
            reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + IM_OFFSETOF(ImDrawVert, pos)),
            sizeof(ImDrawVert),
            reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(v) + IM_OFFSETOF(ImDrawVert, col)),
            sizeof(ImDrawVert),
            reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + IM_OFFSETOF(ImDrawVert, uv)),
            sizeof(ImDrawVert), list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
            list.IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
    SDL_SetRenderTarget(renderer_, previous);
    textures_[{key, pixels}] = texture;
    return texture;
}

}  // namespace tq::app
