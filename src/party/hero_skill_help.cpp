// The help topic of every hero skill, opened by tapping its row: the skill's name and the shown
// hero's level, what it does (authored, hero_skill_help_texts.cpp; the job trait is the shown
// hero's own), then its limits as the price schedule gives them.
#include <string>

#include "core/help.h"
#include "party/hero_data.h"
#include "party/hero_skill_help_texts.h"
#include "party/hero_skill_table.h"
#include "stats/jobs.h"

namespace tq {

namespace {

// The highest level, the currencies in the order the levels ask for them, and the locked bands.
std::string Limits(int32_t SkillID) {
    int32_t maxLevel = 0;
    std::string currencies, locks;
    int32_t lastCode = -1;
    for (const HeroSkillBand& b : HeroSkillBands()) {
        if (b.skill != SkillID) continue;
        maxLevel = b.last + 1;
        if (b.code != lastCode) {
            if (!currencies.empty()) currencies += "、";
            currencies += currency::CurrencyName(b.code);
            lastCode = b.code;
        }
        const std::string range = "Lv" + std::to_string(b.first + 1) + "~" + std::to_string(b.last + 1);
        if (b.needY > 0) locks += "；" + range + "需要「膨胀的野望」Lv" + std::to_string(b.needY) + "以上";
        if (b.needZodiac8) locks += "；" + range + "需要黄道巨蟹Lv10以上";
    }
    std::string t = "最高Lv" + std::to_string(maxLevel) + "，升级消耗" + currencies + locks;
    if (const std::string_view note = HeroSkillPriceNote(SkillID); !note.empty()) t += "；" + std::string(note);
    return t + "。";
}

}  // namespace

void HeroData::RegisterHeroSkillHelpTopics() {
    if (heroSkillTopicsRegistered_) return;
    for (int32_t id = 0; id <= HeroSkillMax; ++id) {
        const std::string name(HeroSkillName(id));
        const std::string limits = "\n<color=grey>" + Limits(id) + "</color>";
        help.RegisterTopic(name + "help", [this, id, name, limits] {
            const int32_t hero = ShowHeroID >= 1 && ShowHeroID <= UI::HeroMax ? ShowHeroID : 0;
            const int32_t level = gameData.HeroSkill[static_cast<size_t>(hero)][static_cast<size_t>(id)];
            std::string text = "【" + name + "】 " + (hero > 0 ? HeroJob(hero) + " " : "") + "Lv" +
                               std::to_string(level) + "\n" + std::string(HeroSkillHelpText(id));
            if (id == 6 && hero > 0) text += "\n" + HeroJob(hero) + "：" + std::string(JobTraitHelpText(hero));
            help.GetHelp(text + limits);
        });
    }
    heroSkillTopicsRegistered_ = true;
}

}  // namespace tq
