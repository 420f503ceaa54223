// The help topics of the tree items: a row's tap opens its item's text with its level.
#include <string>

#include "core/help.h"
#include "upgrades/tactics.h"
#include "upgrades/tree_prices.h"
#include "upgrades/trees_help_texts.h"

namespace tq {

namespace {

// The level after the last band is the item's maximum.
int32_t MaxLevel(std::span<const PriceBand> bands) { return bands.empty() ? 0 : bands.back().last + 1; }

// The level line goes after the authored body, so the texts themselves carry no level or maximum.
// For Ambition item 21, whose last band is level 2, the maximum passed in is 3.
std::string HelpText(std::string_view name, std::string_view body, int32_t level, int32_t max) {
    return "【" + std::string(name) + "】\n" + std::string(body) + "\n当前等级 Lv" + std::to_string(level) +
           " / 最高 Lv" + std::to_string(max);
}

}  // namespace

// Each callback captures its own copy of id and looks up the level when the topic opens, so the
// text follows later purchases without registering again. The topic key is the item's display name
// plus "help"; renaming an item changes its key.
void Tactics::RegisterHelpTopics() {
    for (int32_t id = 0; id <= YabouMax; ++id)
        help.RegisterTopic(std::string(YabouName(id)) + "help", [this, id] {
            // The text array is indexed without a check, so YabouMax must stay below its 28
            // entries.
            help.GetHelp(HelpText(YabouName(id), kYabouHelpTexts[static_cast<size_t>(id)],
                                      gameData.YabouLv[static_cast<size_t>(id)], MaxLevel(YabouBands(id))));
        });
    for (int32_t id = 0; id <= RoadNumMax; ++id)
        help.RegisterTopic(std::string(RoadName(id)) + "help", [this, id] {
            help.GetHelp(HelpText(RoadName(id), kRoadHelpTexts[static_cast<size_t>(id)],
                                      gameData.RoadLv[static_cast<size_t>(id)], MaxLevel(RoadBands(id))));
        });
    for (int32_t id = 0; id <= LeaderNumMax; ++id)
        help.RegisterTopic(std::string(LeaderName(id)) + "help", [this, id] {
            help.GetHelp(HelpText(LeaderName(id), kLeaderHelpTexts[static_cast<size_t>(id)],
                                      gameData.LeaderLv[static_cast<size_t>(id)], MaxLevel(LeaderBands(id))));
        });
}

}  // namespace tq
