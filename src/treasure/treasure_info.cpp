// TreasureInf: the information popup of a treasure, its name, rarity, weight and cap over the
// effect text.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/help.h"
#include "core/rounding.h"
#include "treasure/treasure.h"
#include "treasure/treasure_info_texts.h"
#include "treasure/treasure_iteration_config.h"

namespace tq {

namespace {

// Indexed by the rarity that TreasureInf clamps to 0..3, so the order must follow the Rare values.
constexpr std::array<const char*, 4> kRarityLetters = {"N", "R", "SR", "UR"};

// A slot the record does not hold reads as level 0, so each threshold test below simply fails
// instead of reading past the end.
int32_t StarLv(const GameData& d, size_t k) { return k < d.UrsaMajorLv.size() ? d.UrsaMajorLv[k] : 0; }

// A fractional effect value as a percentage. The single-precision tier values carry a tail
// (0.35f is 0.3499999940395355), which the whole-number display would floor to one percent
// less than the tier gives; the tail goes before the display.
double Percent(double value) { return RoundHalfEven(value * 100, 4); }

// The two base treasures of a chain and the names its level line shows.
struct ChainBases {
    // A view over one of the static constexpr chains, so it never outlives its data.
    std::span<const int32_t> chain;
    int32_t first, second;
    const char* firstName;
    const char* secondName;
};
// The base pairs must match the chains that 宝物效果值 uses for ids 1 to 8. Row order does not matter,
// because a row is found by searching its chain for the id.
constexpr std::array<ChainBases, 4> kChainBases = {{
    {TreasureIterationConfig::kPointers, 1, 4, "指针", "鼠标"},
    {TreasureIterationConfig::kGravel, 2, 5, "砾石", "刀刃"},
    {TreasureIterationConfig::kFood, 3, 6, "补给", "医疗箱"},
    {TreasureIterationConfig::kReading, 7, 8, "轻小说", "漫画"},
}};

}  // namespace

// Picks the effect text by id range, appends lines for bonuses active in the live record, then
// shows the popup once at the end. An id that the catalogue or the text tables lack gets the "未定义"
// help and returns early.
void Treasure::TreasureInf(int32_t ID) {
    const GameData& d = gameData;
    const bool hard = d.Hard > 0;
    const TreasureItem* item = treasureManager->Find(ID);
    if (!item) {
        help.GetHelp("未定义");
        return;
    }
    std::string effect;
    const char* relation = nullptr;
    // Find has already rejected negative ids, so the cast to an index cannot wrap.
    if (ID <= UI::TreasureMax0) {
        const BaseTreasureText& t = kBaseTreasureTexts[static_cast<size_t>(ID)];
        // A treasure without a Hard text falls back to the Normal one.
        effect = hard && !t.hard.empty() ? t.hard : t.normal;
        // This is 0 for ids outside 1..8, and the cases from 9 on do not read it.
        const double v = 宝物效果值(ID);
        const auto extra = [&](bool when, const std::string& suffix) {
            if (when) effect += suffix;
        };
        // For ids 1 to 8 a line appears only above the case's threshold. Id 1 with its second tier
        // and artifact 35 at level 3 gives 10 + 3 = 13, which exceeds 5. On Hard, ids 1, 2, 3 and
        // 7 have the value 0 and get no line.
        switch (ID) {
            case 1: extra(v > 5, "\n由于其他加成，当前效果值为" + help.ShowNum(v)); break;
            case 2:
            case 3: extra(v > 1, "\n由于其他加成，当前效果值为+" + help.ShowNum(v)); break;
            // At tier 5 the value 0.35f times 100 is 34.999999..., which Percent rounds to 35
            // before ShowNum sees it.
            case 4: extra(v > 0.1, "\n由于其他加成，当前效果值为+" + help.ShowNum(Percent(v)) + "%"); break;
            case 5:
            case 6: extra(v > 10, "\n由于其他加成，当前效果值为+" + help.ShowNum(v) + "%"); break;
            case 7: extra(v > 1, "\n由于其他加成，当前效果值为-" + help.ShowNum(v)); break;
            case 8: extra(v > 0.1, "\n由于其他加成，当前效果值为" + help.ShowNum(Percent(v)) + "%"); break;
            case 9: extra(StarLv(d, 8) >= 4, "\n由于星武天津四的加成，Lv11以上的每级效果变为+2%"); break;
            case 10: extra(StarLv(d, 11) >= 3, "\n由于星武南河三的加成，效果额外+5%"); break;
            case 11: extra(StarLv(d, 8) >= 5, "\n由于星武天津四的加成，效果额外+5%"); break;
            case 14:
                // Starts with a comma, not a line break, because it continues the last sentence of
                // the base text.
                extra(!hard && d.Round > 1, "，<color=green>可以</color>触发野望.等级膨胀的效果和防御加成");
                extra(StarLv(d, 16) >= 1, "\n由于星武.五车二的效果，等级补正额外+2");
                break;
            case 16:
                extra(StarLv(d, 10) >= 4, "\n由于星武织女一的加成，Exp效果*2");
                extra(hard && StarLv(d, 16) >= 9, "\n由于星武五车二的加成，角色获得1额外等级");
                break;
            case 17: relation = "追击"; break;
            case 20: extra(StarLv(d, 17) >= 1, "\n由于星武北河三的加成，效果变为-100%"); break;
            case 22: extra(hard && StarLv(d, 16) >= 8, "\n由于星武五车二的加成，角色获得1额外等级"); break;
            default: break;
        }
    } else if (ID >= 1017 && ID <= 1024) {
        // A belief and its will share one row: 1019 and 1042 both read row 2, each its own column.
        effect = kBeliefTreasureTexts[static_cast<size_t>(ID - 1017)].belief;
        relation = "额外乘算";
    } else if (ID >= 1040 && ID <= 1047) {
        effect = kBeliefTreasureTexts[static_cast<size_t>(ID - 1040)].will;
        relation = "额外乘算";
    } else if (const auto p = std::find_if(kPendantTreasureTexts.begin(), kPendantTreasureTexts.end(),
                                           [ID](const PendantTreasureText& t) { return t.id == ID; });
               p != kPendantTreasureTexts.end()) {
        effect = p->text;
    } else {
        const auto c = std::find_if(kChainTreasureTexts.begin(), kChainTreasureTexts.end(),
                                    [ID](const ChainTreasureText& t) { return t.id == ID; });
        const auto bases = std::find_if(kChainBases.begin(), kChainBases.end(), [ID](const ChainBases& b) {
            return std::find(b.chain.begin(), b.chain.end(), ID) != b.chain.end();
        });
        // Both lookups must succeed: the first gives the text, the second the base treasures for
        // the level line.
        if (c == kChainTreasureTexts.end() || bases == kChainBases.end()) {
            help.GetHelp("未定义");
            return;
        }
        effect = std::string(hard ? c->hard : c->normal) + "\n当前拥有 " + bases->firstName + "Lv" +
                 std::to_string(ItemLv(bases->first)) + " " + bases->secondName + "Lv" +
                 std::to_string(ItemLv(bases->second));
    }
    // Clamped before the cast, since a negative rarity would otherwise become a huge index.
    const auto rarity = static_cast<size_t>(std::clamp(item->Rare, 0, 3));
    // Weight() is read live, so a belief treasure shows its refreshed weight.
    help.GetHelp(item->Name + " 罕贵" + kRarityLetters[rarity] + " 出现权重" + std::to_string(item->Weight()) +
                 " 持有上限" + std::to_string(item->Max) + "\n" + effect);
    if (relation) help.RelationHelp(relation);
}

}  // namespace tq
