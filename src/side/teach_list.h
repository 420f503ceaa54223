#pragma once
// Authored content: the tutorial list of the settings panel. Button k opens the teaching text
// that the tutorial shows on reaching stage k (button 0: the opening one), so that a player can
// read it again. The first three buttons are always there, the others appear with the progress
// (Setting::ShowTeachList).
#include <array>
#include <string_view>

namespace tq {

struct TeachEntry {
    std::string_view label;
    std::string_view topic;  // help topic name (the routine is topic + "help")
};

inline constexpr std::array<TeachEntry, 23> kTeachList = {{
    {"基本操作", "基本操作"},   {"技能", "技能"},         {"敌人", "敌人"},
    {"攻击范围", "攻击范围"},   {"防御力", "防御力"},     {"时之沙重置", "时之沙重置"},
    {"哲学神典石", "哲学神典石"}, {"职业强化", "职业强化"}, {"治疗职业", "治疗职业"},
    {"神话神典石", "神话神典石"}, {"队伍编辑", "队伍编辑"}, {"随机攻击", "随机攻击"},
    {"召唤兽", "召唤兽"},       {"会心防御", "会心防御"}, {"战纪神典石", "战纪神典石"},
    {"即死", "即死"},           {"特殊神器", "特殊神器"}, {"诗学神典石", "诗学神典石"},
    {"恐惧", "恐惧"},           {"冻结波动", "冻结波动"}, {"Hard难度", "Hard难度"},
    {"禁书神典石", "禁书神典石"}, {"传承神典石", "传承神典石"},
}};

}  // namespace tq
