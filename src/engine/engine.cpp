#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

namespace tq::engine {

Engine::Engine(uint32_t seed)
    : seed_(seed), random_(seed), presentationRandom_(seed ^ 0x9E3779B9u), tweens_(presentationRandom_) {
    tree_.SetDestroyListener([this](const std::vector<Node*>&) { tweens_.OnNodesDestroyed(); });
}

Engine::~Engine() {
    // Routines may destroy nodes while they unwind; tweens must not be told about it any more.
    scheduler_.StopAll();
    tree_.SetDestroyListener(nullptr);
}

RoutineRef Engine::Start(Routine routine, Node& owner) {
    if (owner.Destroyed()) return {};
    return owner.Routines().Start(scheduler_, std::move(routine));
}

void Engine::Shutdown() {
    // A cancelled routine may start tweens or other routines as it unwinds: repeat until calm
    // (a routine running right now is only marked, so the rounds are bounded).
    for (int round = 0; round < 8 && (scheduler_.Count() > 0 || tweens_.ActiveCount() > 0); ++round) {
        scheduler_.StopAll();
        tweens_.KillAll();
    }
}

void Engine::Frame(double dt) {
    if (paused_) return;
    if (inFrame_) throw std::logic_error("Engine::Frame called from inside a frame");
    inFrame_ = true;
    struct Guard {
        Engine& e;
        ~Guard() {
            e.scheduler_.EndFrame();
            e.tree_.FlushDestroyed();
            e.inFrame_ = false;
        }
    } guard{*this};

    ++frameCount_;
    unscaledDeltaTime_ = std::max(0.0, dt);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    tweens_.BeginFrame(frameCount_, deltaTime_, unscaledDeltaTime_);
    scheduler_.BeginFrame(frameCount_, deltaTime_, unscaledDeltaTime_);

    RunUpdates();
    tweens_.Advance();
    scheduler_.RunRoutines();
    scheduler_.RunEndOfFrame();
}

void Engine::RunUpdates() {
    // Walk by id so that updates may add or remove updates: new ones wait for the next frame,
    // removed ones stop at once.
    const int lastId = nextId_;
    for (int next = 0;;) {
        auto it = std::lower_bound(updates_.begin(), updates_.end(), next,
                                   [](const Update& u, int id) { return u.id < id; });
        if (it == updates_.end() || it->id >= lastId) break;
        next = it->id + 1;
        auto fn = it->fn;  // the update may remove itself
        fn(deltaTime_);
    }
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
