/*
 * Writes and reads the first format's JSON bodies, takes its text apart and parses its integers.
 * Records pass through ForEachField or ForEachOldField with a writer or reader as the visitor, so
 * those field lists decide what is handled. The strict readers throw on a bad field, while the
 * tolerant one reports it and goes on. No state is kept between calls.
 */
#include "persistence/legacy_codec.h"

#include <charconv>

#include "core/game_data_fields.h"
#include "persistence/json_fields.h"
#include "persistence/save_salt.h"
#include "platform/digest.h"

namespace tq {

using save_json::Json;

namespace {

// Both overloads share these steps and differ only in the lambda that picks the field list for
// their record type.
template <class Record, class Visit>
std::string SerializeEngine(const Record& data, Visit visitFields, const RepairLog& log) {
    std::string out;
    out.reserve(8 * 1024);
    save_json::BodyWriter writer(out, log, /*engineOnly=*/true);
    visitFields(data, writer);
    writer.Finish();
    return out;
}

// Reads one field into a copy and takes it only when the whole field read.
class TolerantReader {
public:
    TolerantReader(const Json& object, const std::function<void(const std::string&)>& skipped)
        : object_(object), skipped_(skipped) {}
    template <class T>
    void operator()(const char* key, T& field) {
        const auto it = object_.find(key);
        if (it == object_.end()) return;
        T value = field;  // a map field merges into what it holds, as the strict reader does
        try {
            save_json::Read(*it, key, value);
        } catch (const SaveFormatError&) {
            // The callback may be empty; the field is then skipped without a report. Exceptions
            // other than SaveFormatError pass through to the caller.
            if (skipped_) skipped_(key);
            return;
        }
        field = std::move(value);
    }

private:
    // Both members are references, so the reader must not outlive the arguments it was built from.
    const Json& object_;
    const std::function<void(const std::string&)>& skipped_;
};

}  // namespace

std::string SerializeEngineBody(const GameData& data, const RepairLog& log) {
    return SerializeEngine(data, [](const GameData& d, auto& w) { ForEachField(d, w); }, log);
}

std::string SerializeEngineBody(const GameDataOld& data, const RepairLog& log) {
    return SerializeEngine(data, [](const GameDataOld& d, auto& w) { ForEachOldField(d, w); }, log);
}

Json ParseBodyObject(std::string_view body) { return save_json::ParseObject(body); }

bool IsLegacyBody(const Json& object) { return object.is_object() && object.contains("HeroSkillStrings"); }

bool IsCurrentBody(const Json& object) { return object.is_object() && object.contains("HeroSkill"); }

void PopulateOldFromObject(const Json& object, GameDataOld& into) {
    save_json::BodyReader reader(object);
    ForEachOldField(into, reader);
}

void PopulateEngineFields(const Json& object, GameData& into) {
    save_json::BodyReader reader(object, /*engineOnly=*/true);
    ForEachField(into, reader);
}

void PopulateTolerant(const Json& object, GameData& into,
                      const std::function<void(const std::string&)>& skipped) {
    TolerantReader reader(object, skipped);
    ForEachField(into, reader);
}

int32_t ReadVersionCode(const Json& object) {
    const auto it = object.find("VSCode");
    if (it == object.end()) return 0;
    return save_json::ReadInteger<int32_t>(*it, "VSCode");
}

bool DigestMatches(std::string_view body, std::string_view digest) {
    // The digest covers body and salt joined with no separator, the same input that MakeSaveText
    // hashes, so the two must change together.
    std::string salted(body);
    salted.append(kSaveSalt);
    return digest == platform::Md5Hex(salted);
}

// Both results are views into `text`, which must outlive them; on false they are left untouched.
// For 100 characters the body is the first 63 and the digest starts at offset 68.
bool SplitLegacyText(std::string_view text, std::string_view& body, std::string_view& digest) {
    if (text.size() < kLegacySuffixLength) return false;
    body = text.substr(0, text.size() - kLegacySuffixLength);
    digest = text.substr(text.size() - 32);
    return true;
}

std::string CleanPastedText(std::string_view pasted) {
    pasted = StripBom(pasted);
    std::string text;
    text.reserve(pasted.size());
    for (const char c : pasted)
        if (c != '\n' && c != '\r') text += c;
    return text;
}

std::optional<int32_t> ParseLegacyInteger(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this digit test "--5" would be read as 5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Read as 64 bits so that -2147483648 is taken and anything wider refused.
    int64_t magnitude = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Text left over, as in "12a" or "1 2", refuses the whole value, as does a number too wide for
    // 64 bits.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    // The magnitude cannot be negative here, so negating it cannot overflow.
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace tq
