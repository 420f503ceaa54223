#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

namespace tq::engine {

Engine::Engine(uint32_t seed)
    : seed_(seed), random_(seed), presentationRandom_(seed ^ 0x9E3779B9u), tweens_(presentationRandom_) {
    tree_.SetDestroyListener([this](const std::vector<Node*>& marked) { tweens_.OnNodesDestroyed(marked); });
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
            e.tweens_.EndFrame();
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
    // Updates may add or remove updates: new ones (appended, with higher ids) wait for the next
    // frame; removed ones stop at once but stay stored until the walk is over, so that an update
    // removing itself keeps running safely.
    if (updates_.empty()) return;
    const int lastId = nextId_;
    struct Guard {
        Engine& e;
        ~Guard() {
            e.runningUpdates_ = false;
            if (e.updatesRemoved_) {
                e.updatesRemoved_ = false;
                std::erase_if(e.updates_, [](const std::unique_ptr<Update>& u) { return u->removed; });
            }
        }
    } guard{*this};
    runningUpdates_ = true;
    for (size_t i = 0; i < updates_.size(); ++i) {
        Update& u = *updates_[i];
        if (u.id >= lastId) break;
        if (!u.removed) u.fn(deltaTime_);
    }
}

int Engine::AddUpdate(UpdateFn fn) {
    updates_.push_back(std::make_unique<Update>(Update{nextId_, std::move(fn), false}));
    return nextId_++;
}

void Engine::RemoveUpdate(int id) {
    for (auto& u : updates_) {
        if (u->id != id || u->removed) continue;
        if (runningUpdates_) {
            u->removed = true;
            updatesRemoved_ = true;
        } else {
            std::erase_if(updates_, [id](const std::unique_ptr<Update>& v) { return v->id == id; });
        }
        return;
    }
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
