#include "engine/engine.h"

#include <algorithm>

namespace tq::engine {

Engine::Engine(uint32_t seed) : seed_(seed) {}

void Engine::Frame(double dt) {
    if (paused_) return;
    ++frameCount_;
    // Copy so that an update may add or remove updates without invalidating the walk.
    const auto current = updates_;
    for (const auto& u : current) u.fn(dt);
}

int Engine::AddUpdate(UpdateFn fn) {
    updates_.push_back({nextId_, std::move(fn)});
    return nextId_++;
}

void Engine::RemoveUpdate(int id) {
    std::erase_if(updates_, [id](const Update& u) { return u.id == id; });
}

void Engine::Pause() {
    if (paused_) return;
    paused_ = true;
    for (auto& h : pauseHandlers_) h();
}

void Engine::Resume() {
    if (!paused_) return;
    paused_ = false;
    for (auto& h : resumeHandlers_) h();
}

}  // namespace tq::engine
