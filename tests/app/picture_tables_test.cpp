// The picture tables of the asset step (tools/art/tables) against the game's own content: every
// hero, boss picture, skill, artifact, special artifact, treasure, summon, summon active, blue
// magic, active skill, currency, box type and status effect has a row, no row names an id the
// game does not have, and the keys the screens look pictures up by are the tables' keys. (That
// each row names a file the fetched art sets contain is the asset step's own check:
// tools/art/pack_atlases.py --check, and its test.)
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/atlas_pictures.h"
#include "app/logic/rich_text.h"
#include "app/treasure_art.h"
#include "combat/boss_content.h"
#include "combat/summon_actives.h"
#include "core/currency.h"
#include "core/game_data.h"
#include "core/registry.h"
#include "summons/blue_magic_table.h"
#include "summons/summon_table.h"
#include "treasure/treasure.h"
#include "treasure/treasure_catalogue.h"
#include "upgrades/artifact_catalogue.h"
#include "upgrades/skill_table.h"

namespace tq::app {
namespace {

// The first column of a table's rows (its ids), skipping the comments and the header.
std::set<std::string> TableIds(const std::string& name) {
    std::ifstream in(std::string(TOMEQUEST_SOURCE_DIR) + "/tools/art/tables/" + name + ".tsv");
    EXPECT_TRUE(in) << name;
    std::set<std::string> ids;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        ids.insert(line.substr(0, line.find('\t')));
    }
    return ids;
}

std::set<std::string> Range(int first, int last, const std::string& prefix = "") {
    std::set<std::string> ids;
    for (int k = first; k <= last; ++k) ids.insert(prefix + std::to_string(k));
    return ids;
}

TEST(PictureTables, EveryContentIdHasExactlyItsRow) {
    std::set<std::string> bosses = {"0"};  // the placeholder boss past the ladder's end
    for (const AuthoredBossLevel& level : kNormalBossAuthored) bosses.insert(std::to_string(level.IMG));
    for (const AuthoredBossLevel& level : kHardBossAuthored) bosses.insert(std::to_string(level.IMG));
    for (const SummonEntry& s : kSummons) bosses.insert(std::to_string(s.picture));
    for (const SummonActive& a : kSummonActives) bosses.insert(std::to_string(a.cutIn));
    // Every index the ladders can show, whether or not a level shows it now.
    for (const std::string& k : Range(1, 203)) bosses.insert(k);

    std::set<std::string> special;
    for (int type = 1; type <= kSpecialSets; ++type)
        for (int id = 0; id < kSpecialRows[static_cast<size_t>(type)]; ++id)
            special.insert((type == 1 ? "star/" : type == 2 ? "zodiac/" : "ptolemy/") + std::to_string(id));
    std::set<std::string> treasures;
    for (const TreasureEntry& e : kTreasureCatalogue) treasures.insert(std::to_string(e.ID));
    std::set<std::string> currencies = {"Exp", "Yabou", "Leader", "Ae", "Sp1", "Sp2", "card"};
    for (int code = 1; code <= 7; ++code) {
        ASSERT_FALSE(currency::CurrencyName(code).empty());
        currencies.insert("stone" + std::to_string(code));
    }
    const std::map<std::string, std::set<std::string>> expected = {
        {"heroes", Range(1, UI::HeroMax)},
        {"bosses", bosses},
        {"skills", Range(0, kSkillCount - 1)},
        {"artifacts", Range(0, kArtifactCount - 1)},
        {"artifacts_sp", special},
        {"treasures", treasures},
        {"summons", Range(1, kSummonCount)},
        {"summon_actives", Range(0, kSummonActiveCount - 1)},
        {"blue_magic", Range(0, kBlueMagicCount - 1)},
        {"actives", Range(0, 5)},  // the five party actives and the cooldown reset
        {"currencies", currencies},
        {"boxes", Range(0, static_cast<int>(GameData{}.TreasureHave.size()) - 1)},
        {"effects", {"burn", "frost", "counter", "hotblood", "phantom"}},
    };
    for (const auto& [table, ids] : expected) {
        const std::set<std::string> rows = TableIds(table);
        for (const std::string& id : ids) EXPECT_TRUE(rows.count(id)) << table << " has no row for " << id;
        for (const std::string& id : rows) EXPECT_TRUE(ids.count(id)) << table << " has a row for unknown id " << id;
    }
}

// The inline pictures the game writes into its texts, as the rich text reads them.
RichSpan SpriteOf(std::string_view text) {
    for (const RichLine& line : ParseRichText(text))
        for (const RichSpan& span : line)
            if (span.IsSprite()) return span;
    ADD_FAILURE() << "no picture in " << text;
    return {};
}

TEST(PictureTables, TheScreensLookUpTheTablesKeys) {
    const std::set<std::string> currencies = TableIds("currencies");
    const std::set<std::string> boxes = TableIds("boxes");
    auto hasKey = [&](const std::string& key) {
        const size_t slash = key.find('/');
        const std::string kind = key.substr(0, slash), id = key.substr(slash + 1);
        return (kind == "currency" && currencies.count(id)) || (kind == "box" && boxes.count(id)) ||
               (kind == "treasure" && TableIds("treasures").count(id));
    };
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, currency::k奥利哈康, currency::k小徽章}) {
        const std::string key = SpriteKey(SpriteOf(currency::Sprite(code)));
        EXPECT_TRUE(hasKey(key)) << "currency " << code << " -> '" << key << "'";
    }
    for (std::string_view text : {"<sprite name=Leader>", "<sprite name=Ae>", "<sprite name=Box0>", "<sprite name=Box2>"})
        EXPECT_TRUE(hasKey(SpriteKey(SpriteOf(text)))) << text;
    for (const TreasureEntry& e : kTreasureCatalogue)
        EXPECT_EQ(TreasureAtlasKey(TreasurePictureOf(e.ID)), "treasure/" + std::to_string(e.ID));
    for (int rare = 0; rare <= 2; ++rare)
        EXPECT_TRUE(hasKey(TreasureAtlasKey({"TreasureImgSp", rare}))) << rare;
}

}  // namespace
}  // namespace tq::app
