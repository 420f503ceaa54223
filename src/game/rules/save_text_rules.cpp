#include "game/rules/save_text_rules.h"

namespace tq::rules {

// The save-text panel is opened from the settings panel; its buttons are on it. Every text the
// import box can hold is taken: the import itself refuses, with its popup, what it cannot use.

Refusal Apply(Game& g, const cmd::ShowSaveTextMenu&) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    g.save.ShowSaveTextMenu();
    return {};
}

Refusal Apply(Game& g, const cmd::CloseSaveTextMenu&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    g.save.CloseSaveTextMenu();
    return {};
}

Refusal Apply(Game& g, const cmd::OutPutSave&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    g.save.OutPutSave();
    return {};
}

Refusal Apply(Game& g, const cmd::InPortSave& c) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    g.save.InPortSave(c.text);
    return {};
}

Refusal Apply(Game& g, const cmd::InPortSaveOld& c) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    g.save.InPortSaveOld(c.text);
    return {};
}

Refusal Apply(Game& g, const cmd::LoadGameOld&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    g.save.LoadGameOld();
    return {};
}

Refusal Apply(Game& g, const cmd::SaveGameOld&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    g.save.SaveGameOld();
    return {};
}

}  // namespace tq::rules
