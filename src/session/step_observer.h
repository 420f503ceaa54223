#pragma once
#include "core/command.h"
#include "core/refusal.h"

namespace tq::session {

class Session;

// Something that takes part in a headless run frame by frame: a player that presses buttons
// before a step, a report that reads the game after it.
class StepObserver {
public:
    virtual ~StepObserver() = default;
    // Before each step, after the script lines due at this time.
    virtual void BeforeStep(Session&) {}
    virtual void AfterStep(Session&) {}
    // After each script line the run applied, with what it did.
    virtual void AfterScriptLine(Session&, const Command&, const Outcome&) {}
};

}  // namespace tq::session
