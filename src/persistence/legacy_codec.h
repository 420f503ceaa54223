#pragma once
// The first save format and the pasted save text: the engine's plain JSON form of a record,
// the legacy text's check suffix found by position, the first-format record's reader, and the
// tolerant reader of an imported body.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "persistence/game_data_old.h"
#include "persistence/save_codec.h"

namespace tq {

// The body of the first format: the record's fields by name in declaration order, numbers,
// switches, texts and one-dimensional arrays only (no HeroSkill, Team, TreasureList or DateYMD
// of the current record). Non-finite numbers are replaced as in SerializeBody.
std::string SerializeEngineBody(const GameData& data, const RepairLog& log = {});
std::string SerializeEngineBody(const GameDataOld& data, const RepairLog& log = {});

// Parses a body into its JSON object; throws SaveFormatError for anything but an object.
nlohmann::json ParseBodyObject(std::string_view body);

// A body is a first-format record when it has the key HeroSkillStrings, and a current record when
// it has the key HeroSkill (which the first format and its engine form never carry).
bool IsLegacyBody(const nlohmann::json& object);
bool IsCurrentBody(const nlohmann::json& object);

// Fills a first-format record from a body object: keys that name a field overwrite it, others are
// ignored. Throws SaveFormatError at the first field of a wrong type.
void PopulateOldFromObject(const nlohmann::json& object, GameDataOld& into);
// Fills the fields of the engine form of the current record (see SerializeEngineBody) from a
// body object, by the same rules.
void PopulateEngineFields(const nlohmann::json& object, GameData& into);
// Fills every field of the current record that the object has and that reads; a field that does
// not read keeps its value and is reported to `skipped` by its key.
void PopulateTolerant(const nlohmann::json& object, GameData& into,
                      const std::function<void(const std::string& key)>& skipped);

// The body's "VSCode" (0 when absent); throws SaveFormatError when it is not a 32-bit integer.
int32_t ReadVersionCode(const nlohmann::json& object);

// Whether the digest is the MD5 of the body followed by the save salt (exact, lowercase).
bool DigestMatches(std::string_view body, std::string_view digest);

// The legacy text's pieces by position: the body is all but the last 37 characters, the digest
// the last 32. False for a text shorter than 37 characters.
constexpr size_t kLegacySuffixLength = 37;
bool SplitLegacyText(std::string_view text, std::string_view& body, std::string_view& digest);

// A pasted save text as it is checked: without a byte-order mark at its start and without any
// line break ("\n" and "\r" anywhere), which text editors and chat programs add.
std::string CleanPastedText(std::string_view pasted);

// A decimal integer as the first format wrote its hero-skill and treasure parts: optional spaces
// around an optional sign and digits, within 32 bits.
std::optional<int32_t> ParseLegacyInteger(std::string_view text);

}  // namespace tq
