// The help topics of the summon page: one per summon, opened by tapping its entry, and one per
// blue magic entry, opened by tapping its row.
#include <string>

#include "combat/summon_actives.h"
#include "core/help.h"
#include "summons/blue_magic_table.h"
#include "summons/summon.h"
#include "summons/summon_help_texts.h"
#include "summons/summon_table.h"

namespace tq {

namespace {

// The active a summon gives, or -1.
int32_t ActiveOfSummon(int32_t ID) {
    // A linear search that returns the first active naming this summon; the caller tests for act
    // >= 0 before indexing with the result.
    for (int32_t act = 0; act < kSummonActiveCount; ++act)
        if (kSummonActives[static_cast<size_t>(act)].summon == ID) return act;
    return -1;
}

}  // namespace

void Summon::RegisterHelpTopics() {
    // The flag makes repeated calls harmless: topics are registered once per Summon object.
    if (helpTopicsRegistered_) return;
    for (int32_t id = 1; id <= kSummonCount; ++id) {
        const std::string name(SummonName(id).name);
        // The handler runs after this loop has moved on, so id and name are captured by value.
        // Level and Aether price are read through `this` when the topic opens, so the text follows
        // the current state, and this Summon must outlive the registered topics.
        help.RegisterTopic(name + "help", [this, id, name] {
            const int32_t level = gameData.SummonLv[static_cast<size_t>(id)];
            std::string text = "【" + name + "】 Lv" + std::to_string(level) + "\n" +
                               std::string(kSummonHelpTexts[static_cast<size_t>(id)]);
            if (const int32_t act = ActiveOfSummon(id); act >= 0) {
                const SummonActive& a = kSummonActives[static_cast<size_t>(act)];
                text += "\n主动技能「" + std::string(a.name) + "」：" +
                        std::string(kSummonActiveHelpTexts[static_cast<size_t>(act)]) + "消耗以太" +
                        std::to_string(SummonAetherCost(act));
                // Only actives from kFirstTimedSummonActive on have a running time; it is computed
                // for the summon's present level and shown with the cap.
                if (act >= kFirstTimedSummonActive)
                    text += "，持续" + std::to_string(SummonActiveRunTicks(a, level)) + "时刻（随等级延长，最多" +
                            std::to_string(a.cap) + "时刻）";
                text += "。";
            }
            text += "\n<color=grey>召唤兽的等级不会因时之沙重置；召唤兽总等级每1级使青魔法（以太爆发、散弹除外）的效果提升0.1%。</color>";
            help.GetHelp(text);
        });
    }
    // Blue magic ids start at 0, unlike the summon ids above, which start at 1.
    for (int32_t id = 0; id <= BlueMagicMax; ++id) {
        // The view points into the constexpr table, which lives for the whole program, so the
        // handler can keep it without copying the text.
        const std::string_view text = kBlueMagic[static_cast<size_t>(id)].help;
        help.RegisterTopic(std::string(BlueMagicName(id)) + "help",
                           [this, text] { help.GetHelp(std::string(text)); });
    }
    helpTopicsRegistered_ = true;
}

}  // namespace tq
