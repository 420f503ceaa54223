// Authored content: what each hero skill does, and the job trait of every hero, as the help
// texts say it. The wording is this game's own, written from the effects that the statistics,
// battle and drop rules give each level (stats/, combat/); the numbers are theirs.
#include "party/hero_skill_help_texts.h"

namespace tq {

namespace {

constexpr std::string_view kSkills[9] = {
    "每级：这名角色升级所需Exp的增长率-1%（到Lv10为止）；Lv11起每级升级费用再-2%（最多减半）\n"
    "Lv1起：可以开启这名角色的自动升级",
    "每级：等级对这名角色ATK的影响+5%（Lv101起每级+10%）",
    "每级：等级对这名角色MHP的影响+5%（Lv101起每级+10%）",
    "每级：这名角色会心几率+1%（最多+10%）；Lv11起每级会心伤害+5%",
    "每级：技能.高昂对这名角色的加成上限+5%（需要习得技能.高昂）",
    "每级：这名角色受到的治疗效果+5%",
    "只在这名角色出战时生效",
    "每级：这名角色的反击倍率+2%",
    "每级：这名角色额外乘区ATK和MHP+1%",
};

// Hero 22 reads the trait level of hero 20 (its extra zone follows the pegasus knight's trait).
constexpr std::string_view kTraits[41] = {
    "",
    "队伍中有战士时，每级强袭的伤害倍率+10%",                                   // 1 战士
    "每级：获得2个宝箱的几率+1%（最多+10%）；Lv11起每级所有神典石的掉落量+10%",    // 2 盗贼
    "每级：会心几率+1%",                                                        // 3 弓箭手
    "每级：额外乘区ATK和MHP+2%",                                                // 4 枪兵
    "有弱体效果时，每级敌人ATK和DEF下降倍率+50%",                                 // 5 黑魔法师
    "每级：防御倍率+0.1",                                                       // 6 骑士
    "每级：全员即死抵抗+1（最多+10）；Lv11起每级全员恐惧抵抗+1",                   // 7 白魔法师
    "技能.高昂生效时，每级攻击加成+1%",                                          // 8 武斗家
    "每级：额外乘区ATK和MHP+2%",                                                // 9 狂战士
    "每级：会心几率+1%",                                                        // 10 刺手
    "有弱体效果时，每级敌人ATK和DEF下降倍率+50%",                                 // 11 诗人
    "每级：全员会心伤害+3%",                                                    // 12 龙骑兵
    "每级：弱体效果的敌人ATK下降倍率+10%",                                       // 13 时魔法师
    "每级：额外乘区MHP+4%",                                                     // 14 重骑士
    "每级：治疗倍率+5%（Lv10时与白魔法师相同）；Lv11起每级额外乘区ATK和MHP+2%（计算时先减去20%）",  // 15 赤魔法师
    "每级：回避率+1%（最多+10%）；Lv11起每级不消耗幻影几率+1%",                    // 16 武僧
    "每级：额外乘区MHP+4%",                                                     // 17 武士
    "每级：回避率+1%（最多+10%）；Lv11起每级不消耗幻影几率+1%",                    // 18 舞者
    "每级：追击I+1%",                                                           // 19 机工师
    "每级：回避率+1%（最多+10%）；Lv11起每级不消耗幻影几率+1%\n"
    "同时使瓦尔基里的额外乘区ATK和MHP每级+2%",                                     // 20 天马骑士
    "每级：弱体效果的敌人ATK下降倍率+10%",                                       // 21 巫师
    "瓦尔基里的额外乘区ATK和MHP按天马骑士的职业特性等级每级+2%，本职业的特性等级不计入",  // 22 瓦尔基里
    "每级：额外乘区MHP+4%",                                                     // 23 牧师
    "技能.高昂生效时，每级攻击加成+1%",                                          // 24 拳斗士
    "每级：额外乘区ATK和MHP+2%",                                                // 25 战斗大师
    "每级：回避率+1%（最多+10%）；Lv11起每级不消耗幻影几率+1%",                    // 26 忍者
    "每级：会心几率+1%",                                                        // 27 元素弓
    "每级：反击倍率+4%",                                                        // 28 沙罗曼达
    "每级：追击I+1%",                                                           // 29 魔剑士
    "每级：额外乘区MHP+4%",                                                     // 30 白骑士
    "每级：Exp获取量+20%，所有神典石的掉落量+10%",                                 // 31 占星师
    "每级：全员会心伤害+5%",                                                    // 32 明星
    "每级：防御倍率+0.1",                                                       // 33 装甲兵
    "每级：会心几率+1%",                                                        // 34 海贼
    "每级：弱体效果的敌人ATK下降倍率+10%",                                       // 35 猎人
    "每级：追击I+1%",                                                           // 36 魔枪
    "每级：Exp获取量+20%，所有神典石的掉落量+10%",                                 // 37 贤者
    "每级：反击倍率+5%",                                                        // 38 将军
    "每级：追击I+1%",                                                           // 39 圣歌
    "技能.高昂生效时，每级攻击加成+1%",                                          // 40 力士
};

}  // namespace

std::string_view HeroSkillHelpText(int32_t SkillID) {
    return SkillID >= 0 && SkillID <= 8 ? kSkills[SkillID] : std::string_view{};
}

std::string_view JobTraitHelpText(int32_t HeroID) {
    return HeroID >= 1 && HeroID <= 40 ? kTraits[HeroID] : std::string_view{};
}

std::string_view HeroSkillPriceNote(int32_t SkillID) {
    switch (SkillID) {
        case 0: return "职业17~40的价格为2倍";
        case 3: return "职业9~16的Lv1~10价格为2倍；职业17~40的价格再翻倍";
        case 4: return "职业9~40的价格为2倍";
        default: return {};
    }
}

}  // namespace tq
