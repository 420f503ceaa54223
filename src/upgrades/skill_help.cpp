// The help topic of every skill, opened by tapping its row: the skill's name and level, what it
// does (authored, skill_help_texts.cpp), then its limits as the skill table gives them.
#include <string>

#include "core/help.h"
#include "upgrades/skill_data.h"
#include "upgrades/skill_help_texts.h"
#include "upgrades/skill_prices.h"

namespace tq {

namespace {

std::string Quoted(int32_t id) { return "「" + std::string(SkillNameOf(id).name) + "」"; }

// The limits line: the highest level, the skill it may not pass, what a one-time skill needs.
std::string Limits(int32_t id) {
    const SkillPricing& p = SkillPricingOf(id);
    std::string t;
    if (p.rule == SkillRule::Once) {
        t = "只能习得一次";
        if (p.onceBossLv > 0) t += "，需要到达第" + std::to_string(p.onceBossLv) + "关";
        if (p.onceAfterSkill >= 0) t += "，需要先习得" + Quoted(p.onceAfterSkill);
    } else {
        t = "最高" + std::to_string(SkillMaxLevel(id)) + "级";
        if (p.atMostSkill >= 0) t += "，等级不能超过" + Quoted(p.atMostSkill);
    }
    if (SkillOnlyOnHard(id)) t += "，困难难度专属";
    return t + "。";
}

}  // namespace

void SkillData::RegisterHelpTopics() {
    if (helpTopicsRegistered_) return;
    for (int32_t id = 0; id <= UI::SkillMax; ++id) {
        const std::string name(SkillName(id).name);
        // Composed once: only the level changes from one opening to the next.
        const std::string body = std::string(SkillHelpText(id)) + std::string(SkillHelpUnlockNote(id)) + "\n" +
                                 "<color=grey>" + Limits(id) + "</color>";
        help.RegisterTopic(name + "help", [this, id, name, body] {
            const int32_t level = SkillLevel(gameData, id);
            help.GetHelp("【" + name + "】 Lv" + std::to_string(level) + "\n" + body);
        });
    }
    helpTopicsRegistered_ = true;
}

}  // namespace tq
