#pragma once
#include <functional>
#include <vector>

namespace tq::app {

// Press-and-hold on a button: after the pointer has stayed down for longer than
// durationThreshold the long press fires once, and with repeatAfterLongPress it keeps firing
// every 0.2 s while the pointer stays down. The button's ordinary click is separate, so a
// short tap acts once through the click.
class LongPressEvent {
public:
    static constexpr float kRepeatInterval = 0.2f;

    float durationThreshold = 0.5f;
    bool repeatAfterLongPress = false;
    std::vector<std::function<void()>> onLongPress;

    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;
    // Time accumulated towards the next repeat. It is kept across presses.
    float T = 0;

    // `now` is the clock time in seconds.
    void OnPointerDown(float now);
    void OnPointerUp() { isPointerDown = false; }
    void OnPointerExit() { isPointerDown = false; }
    // Once per frame, after the pointer events of the frame.
    void Update(float now, float dt);

private:
    void Fire();
};

}  // namespace tq::app
