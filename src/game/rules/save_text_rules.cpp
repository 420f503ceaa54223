#include "game/rules/save_text_rules.h"

namespace tq::rules {

// The save-text panel is opened from the settings panel; its buttons are on it. Every text the
// import box can hold is taken: the import itself refuses, with its popup, what it cannot use.

Refusal Rule(const Game& g, Game* live, const cmd::ShowSaveTextMenu&) {
    if (auto r = Need(g, InputSurface::Settings); !r.empty()) return r;
    if (live) live->save.ShowSaveTextMenu();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseSaveTextMenu&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    if (live) live->save.CloseSaveTextMenu();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::OutPutSave&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    if (live) live->save.OutPutSave();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::InPortSave& c) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    if (live) live->save.InPortSave(c.text);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::InPortSaveOld& c) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    if (live) live->save.InPortSaveOld(c.text);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::LoadGameOld&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    if (live) live->save.LoadGameOld();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SaveGameOld&) {
    if (auto r = Need(g, InputSurface::SaveText); !r.empty()) return r;
    if (live) live->save.SaveGameOld();
    return {};
}

}  // namespace tq::rules
