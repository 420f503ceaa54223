#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game_data.h"

namespace tq {

// Thrown when a save body is not a record: bad JSON, a wrong type, a number out of range.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Receives one warning line per repair made while writing or loading a record.
using RepairLog = std::function<void(const std::string&)>;

// The compact JSON body: one key per field, in declaration order. NaN and infinities are never
// written: they are replaced (0 and the largest finite double) and reported to `log`.
std::string SerializeBody(const GameData& data, const RepairLog& log = {});

// Populates `into` from a body: keys that name a field overwrite it, other keys are ignored,
// absent fields keep their values, TreasureList entries are merged. Throws SaveFormatError.
void PopulateFromBody(std::string_view body, GameData& into);

// Lengthens every array shorter than its default (stored values keep their indexes), brings
// values that later serve as indexes, and every level, back into range, and clears a hero named
// in several areas of the party or of a saved team from all but its first area, reporting each
// repair to `log`.
void NormalizeLoadedRecord(GameData& data, const RepairLog& log);

// The whole save text: body + "Check" + MD5(body + salt).
std::string MakeSaveText(const std::string& body, std::string_view salt);

// Splits a save text at its last "Check". Returns false when there is no marker.
bool SplitSaveText(std::string_view text, std::string_view& body, std::string_view& digest);

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The text without a leading UTF-8 byte-order mark; save texts are read with or without one.
inline std::string_view StripBom(std::string_view text) {
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    return text;
}
constexpr std::string_view kCheckMarker = "Check";

}  // namespace tq
