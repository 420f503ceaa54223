#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace tq::engine {

// The frame loop of one game. The front end drives it with real frame times, the headless runner
// and the tests with a fixed one; nothing here reads a clock of its own.
class Engine {
public:
    using UpdateFn = std::function<void(double dt)>;
    using NotifyFn = std::function<void()>;

    explicit Engine(uint32_t seed);

    // One frame: the per-frame updates in the order they were added.
    void Frame(double dt);

    int AddUpdate(UpdateFn fn);
    void RemoveUpdate(int id);

    // Going to the background stops frames; coming back notifies the resume handlers.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    void OnPause(NotifyFn fn) { pauseHandlers_.push_back(std::move(fn)); }
    void OnResume(NotifyFn fn) { resumeHandlers_.push_back(std::move(fn)); }

    uint64_t FrameCount() const { return frameCount_; }

private:
    struct Update {
        int id;
        UpdateFn fn;
    };
    std::vector<Update> updates_;
    std::vector<NotifyFn> pauseHandlers_;
    std::vector<NotifyFn> resumeHandlers_;
    int nextId_ = 1;
    bool paused_ = false;
    uint64_t frameCount_ = 0;
    uint32_t seed_;
};

}  // namespace tq::engine
