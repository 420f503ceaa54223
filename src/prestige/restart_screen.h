#pragma once
// What the time-sand reset screen shows; ReStart writes it, the front end draws it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/registry.h"

namespace tq {

struct ReStartScreen {
    bool ReStartMenu = false;
    std::string ReStartGetTxt;  // "本周目进度 BossLv …\n你将获得…野望"
    // The start-level row: shown with more than one option; the drop-down's option texts and
    // its selected entry (-1: cleared, which means start level 1).
    bool BossStartLvGrid = false;
    std::vector<std::string> BossStartLvSet;
    int32_t BossStartLvValue = -1;
    // The difficulty row (once the Normal ladder was cleared): 0 Normal, 1 Hard.
    bool NextHardSetGrid = false;
    int32_t NextHardSet = 0;
    // Where the screen stands, from its anchor (a new random offset each time it opens).
    Vec2 offset;
    // The confirmed reset is under way: the screen takes no more input until it closes.
    bool resetting = false;
    template <class V>
    void VisitFields(V&& v) const {
        v("ReStartMenu", ReStartMenu); v("ReStartGetTxt", ReStartGetTxt); v("BossStartLvGrid", BossStartLvGrid); v("BossStartLvSet", BossStartLvSet); v("BossStartLvValue", BossStartLvValue); v("NextHardSetGrid", NextHardSetGrid); v("NextHardSet", NextHardSet); v("offset", offset); v("resetting", resetting);
    }
};

}  // namespace tq
