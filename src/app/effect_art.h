#pragma once
#include <imgui.h>

#include <string_view>

namespace tq::app {

// Authored content: procedural stand-ins for the battle's effect pictures (projectiles, hit
// marks, slashes, lightning, bubbles, drifters, the freeze wave), each a simple shape in a colour
// that says what it is. Returns false for a key that is not an effect picture.
bool DrawEffectPicture(ImDrawList& draw, ImVec2 centre, float size, std::string_view key, int index, float alpha);

}  // namespace tq::app
