// The help texts the game writes itself put their sums as a player reads them: "×" and "÷", not
// a formula's "*" and "/", nor ">=". The pieces of wording that the game has always shown keep
// their own form.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "party/hero_skill_help_texts.h"
#include "summons/summon_help_texts.h"
#include "treasure/treasure_info_texts.h"
#include "upgrades/artifact_catalogue.h"
#include "upgrades/artifact_help_texts.h"
#include "upgrades/skill_help_texts.h"
#include "upgrades/trees_help_texts.h"

namespace tq {
namespace {

// The game's long-standing wording: treasure 16's effect and the chain treasures' condition.
constexpr std::string_view kKeptAsShown[] = {"BossLv*0.1%", "BossLv*0.2%", "（本周目打开宝箱数>="};

bool IsOperand(unsigned char before, unsigned char after) {
    auto operand = [](unsigned char c) { return std::isalnum(c) || c == '%' || c >= 0x80; };
    return operand(before) && operand(after);
}

// The first piece of programmer notation in a text, or empty.
std::string Notation(std::string text) {
    for (std::string_view kept : kKeptAsShown)
        for (size_t at = text.find(kept); at != std::string::npos; at = text.find(kept))
            text.erase(at, kept.size());
    for (std::string_view op : {"*", ">=", "<=", "!=", "=="})
        if (const size_t at = text.find(op); at != std::string::npos) return text.substr(at, 8);
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '/' && IsOperand(static_cast<unsigned char>(text[i - 1]), static_cast<unsigned char>(text[i + 1])))
            return text.substr(i - 1, 8);
    return {};
}

std::vector<std::string> AuthoredTexts() {
    std::vector<std::string> texts;
    auto add = [&](std::string_view t) {
        if (!t.empty()) texts.emplace_back(t);
    };
    for (int32_t id = 0; id < kArtifactCount; ++id) add(ArtifactHelpText(id));
    for (int32_t type = 1; type <= 3; ++type)
        for (int32_t id = 0; id < 20; ++id) add(ArtifactSPHelpText(id, type));
    for (int id = 0; id <= 208; ++id) {
        add(SkillHelpText(id));
        add(SkillHelpUnlockNote(id));
    }
    for (std::string_view t : kYabouHelpTexts) add(t);
    for (std::string_view t : kRoadHelpTexts) add(t);
    for (std::string_view t : kLeaderHelpTexts) add(t);
    for (int32_t id = 0; id <= 8; ++id) {
        add(HeroSkillHelpText(id));
        add(HeroSkillPriceNote(id));
    }
    for (int32_t hero = 1; hero <= 40; ++hero) add(JobTraitHelpText(hero));
    for (std::string_view t : kSummonHelpTexts) add(t);
    for (std::string_view t : kSummonActiveHelpTexts) add(t);
    for (const auto& t : kBaseTreasureTexts) {
        add(t.normal);
        add(t.hard);
    }
    for (const auto& t : kChainTreasureTexts) {
        add(t.normal);
        add(t.hard);
    }
    for (const auto& t : kBeliefTreasureTexts) {
        add(t.belief);
        add(t.will);
    }
    for (const auto& t : kPendantTreasureTexts) add(t.text);
    return texts;
}

TEST(AuthoredTexts, WriteProductsAndQuotientsAsAPlayerReadsThem) {
    const std::vector<std::string> texts = AuthoredTexts();
    ASSERT_GT(texts.size(), 500u);
    for (const std::string& text : texts) EXPECT_EQ(Notation(text), "") << text;
    // The check finds what it looks for.
    EXPECT_EQ(Notation("伤害*0.7"), "*0.7");
    EXPECT_EQ(Notation("BossLv/20的额外等级").substr(0, 4), "v/20");
    EXPECT_EQ(Notation("ATK-10→-20 / Exp+10%"), "");
    EXPECT_EQ(Notation("Exp获取量+BossLv*0.1%"), "");
}

}  // namespace
}  // namespace tq
