#pragma once
#include <cstdint>

#include "combat/boss_tuple.h"
#include "core/registry.h"

namespace tq {

// Hero roster, formation and the boss table.
class HeroData {
public:
    explicit HeroData(UI& ui) : ui(ui) {}
    UI& ui;

    // The statistics of boss level ID under the current difficulty (GameData::Hard) and run
    // (GameData::Round).
    BossTuple Boss能力(int64_t ID) const;

    // Registers the tutorial topics that the boss ladder opens on reaching their levels. Needs
    // the registry's Help; a second call does nothing.
    void RegisterHelpTopics();

private:
    bool helpTopicsRegistered_ = false;
};

}  // namespace tq
