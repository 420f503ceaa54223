#pragma once
#include <imgui.h>

#include <string_view>

#include "app/logic/long_press_event.h"

namespace tq::app {

// The front end's clock for input timing: seconds since the window opened and the last frame's
// duration.
struct FrameClock {
    float now = 0;
    float dt = 0;
};

// How a press-and-hold button looks and when its click counts.
enum class PressStyle {
    Button,   // a drawn button whose click counts on release
    TapArea,  // an invisible area whose click counts on pointer down, as a touch does
};

// A button that acts on its click (returned) and feeds its press-and-hold to `press`: pointer
// down when the press starts, up on release, and leaving the button ends the hold as well.
// `press.Update` runs here once per frame, so call this every frame the button is shown.
bool LongPressButton(const char* label, ImVec2 size, LongPressEvent& press,
                     const FrameClock& clock, PressStyle style = PressStyle::Button);

// A button that can be switched off: drawn greyed and never clicked while disabled.
bool Button(std::string_view label, ImVec2 size, bool enabled = true);

// Controls between these take no input and are drawn greyed: in the palette's disabled face and
// caption (app/palette.h), which read as they are, not faded by transparency.
void BeginGreyed();
void EndGreyed();

}  // namespace tq::app
