/*
 * Turns pointer state and frame time into firings: OnPointerDown arms a press, and Update fires it
 * past the threshold, then repeats if asked.
 */
#include "app/logic/long_press_event.h"

namespace tq::app {

void LongPressEvent::OnPointerDown(float now) {
    timePressStarted = now;
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressEvent::Update(float now, float dt) {
    if (isPointerDown && !longPressTriggered && now - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        Fire();
    }
    if (repeatAfterLongPress && isPointerDown && longPressTriggered) {
        T += dt;
        if (T >= kRepeatInterval) {
            Fire();
            // Reset, not reduced by the interval: reaching 0.25 drops the extra 0.05, so a slow
            // frame causes no burst of repeats.
            T = 0;
        }
    }
}

void LongPressEvent::Fire() {
    // Copy: an action may add to or clear the list.
    const auto actions = onLongPress;
    for (const auto& action : actions) action();
}

}  // namespace tq::app
