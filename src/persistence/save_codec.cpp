#include "persistence/save_codec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/game_data_fields.h"
#include "persistence/level_bounds.h"
#include "platform/digest.h"

namespace tq {

using Json = nlohmann::json;

namespace {

// ---- writing ----

class BodyWriter {
public:
    BodyWriter(std::string& out, const RepairLog& log) : out_(out), log_(log) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        out_ += first_ ? "{\"" : ",\"";
        first_ = false;
        out_ += key;
        out_ += "\":";
        key_ = key;
        Write(value);
    }
    void Finish() { out_ += first_ ? "{}" : "}"; }

private:
    void Write(double v) {
        if (!std::isfinite(v)) {
            const double replacement = std::isnan(v) ? 0.0
                                       : v > 0      ? std::numeric_limits<double>::max()
                                                    : std::numeric_limits<double>::lowest();
            if (log_) log_("存档数值无效，已替换: " + key_);
            v = replacement;
        }
        // "-0" would read back as the integer 0; keep the sign with a fraction part.
        if (v == 0 && std::signbit(v)) {
            out_ += "-0.0";
            return;
        }
        // The shortest text that reads back as the same double ("300", "0.1", "1e+20"): always a
        // valid JSON number, and the reader takes integers and exponents as doubles alike.
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
        out_.append(buffer, written.ptr);
    }
    void Write(int32_t v) { out_ += std::to_string(v); }
    void Write(int64_t v) { out_ += std::to_string(v); }
    void Write(bool v) { out_ += v ? "true" : "false"; }
    void Write(const std::string& v) {
        // Replace rather than throw on invalid UTF-8 in a user name: the save must go through.
        out_ += Json(v).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    void Write(const DateTimeValue& v) { Write(FormatIso8601(v)); }
    template <class E>
    void Write(const std::vector<E>& values) {
        out_ += '[';
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) out_ += ',';
            Write(values[i]);
        }
        out_ += ']';
    }
    void Write(const std::map<int32_t, int32_t>& map) {
        out_ += '{';
        bool first = true;
        for (const auto& [k, v] : map) {
            if (!first) out_ += ',';
            first = false;
            out_ += '"';
            out_ += std::to_string(k);
            out_ += "\":";
            out_ += std::to_string(v);
        }
        out_ += '}';
    }

    std::string& out_;
    const RepairLog& log_;
    std::string key_;
    bool first_ = true;
};

// ---- reading ----

[[noreturn]] void Fail(const std::string& key, const std::string& what) {
    throw SaveFormatError(key + ": " + what);
}

template <class Int>
Int ReadInteger(const Json& j, const std::string& key) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) Fail(key, "超出范围");
            return static_cast<Int>(u);
        }
        const auto s = j.get<int64_t>();
        if (s < std::numeric_limits<Int>::min() || s > std::numeric_limits<Int>::max())
            Fail(key, "超出范围");
        return static_cast<Int>(s);
    }
    if (j.is_number_float()) {
        // Whole numbers written with a fraction part (1.0) are accepted, nothing else.
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) Fail(key, "不是整数");
        // The bounds are exact powers of two, so these comparisons are exact.
        if (d < static_cast<double>(std::numeric_limits<Int>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<Int>::min()))
            Fail(key, "超出范围");
        return static_cast<Int>(d);
    }
    Fail(key, "应为整数");
}

void Read(const Json& j, const std::string& key, int32_t& out) { out = ReadInteger<int32_t>(j, key); }
void Read(const Json& j, const std::string& key, int64_t& out) { out = ReadInteger<int64_t>(j, key); }
void Read(const Json& j, const std::string& key, double& out) {
    if (!j.is_number()) Fail(key, "应为数字");
    out = j.get<double>();
    if (!std::isfinite(out)) Fail(key, "数值无效");
}
void Read(const Json& j, const std::string& key, bool& out) {
    if (!j.is_boolean()) Fail(key, "应为布尔值");
    out = j.get<bool>();
}
void Read(const Json& j, const std::string& key, std::string& out) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) Fail(key, "应为文本");
    out = j.get<std::string>();
}
void Read(const Json& j, const std::string& key, DateTimeValue& out) {
    if (!j.is_string()) Fail(key, "应为日期文本");
    const auto parsed = ParseIso8601(j.get<std::string>());
    if (!parsed) Fail(key, "日期格式错误");
    out = *parsed;
}
template <class E>
void Read(const Json& j, const std::string& key, std::vector<E>& out) {
    // A null array reads as empty; the normalisation lengthens it to its default.
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_array()) Fail(key, "应为数组");
    std::vector<E> values(j.size());
    for (size_t i = 0; i < j.size(); ++i) Read(j[i], key + "[" + std::to_string(i) + "]", values[i]);
    out = std::move(values);
}
void Read(const Json& j, const std::string& key, std::map<int32_t, int32_t>& out) {
    if (j.is_null()) return;
    if (!j.is_object()) Fail(key, "应为对象");
    for (const auto& [k, v] : j.items()) {
        int32_t id = 0;
        try {
            size_t used = 0;
            const long long parsed = std::stoll(k, &used);
            if (used != k.size() || parsed < std::numeric_limits<int32_t>::min() ||
                parsed > std::numeric_limits<int32_t>::max())
                Fail(key, "键超出范围: " + k);
            id = static_cast<int32_t>(parsed);
        } catch (const std::logic_error&) {
            Fail(key, "键不是整数: " + k);
        }
        Read(v, key + "." + k, out[id]);
    }
}

class BodyReader {
public:
    explicit BodyReader(const Json& object) : object_(object) {}
    template <class T>
    void operator()(const char* key, T& field) {
        const auto it = object_.find(key);
        if (it == object_.end()) return;
        Read(*it, key, field);
    }

private:
    const Json& object_;
};

// ---- normalisation ----

template <class E>
void Lengthen(std::vector<E>& values, size_t length, const char* key, const RepairLog& log) {
    if (values.size() >= length) return;
    log(std::string("存档数组长度不足，已补齐: ") + key + " " + std::to_string(values.size()) +
        " → " + std::to_string(length));
    values.resize(length);
}

void Lengthen(Int32Table& rows, const Int32Table& defaults, const char* key, const RepairLog& log) {
    if (rows.size() < defaults.size()) {
        log(std::string("存档数组长度不足，已补齐: ") + key + " " + std::to_string(rows.size()) +
            " → " + std::to_string(defaults.size()) + " 行");
        rows.resize(defaults.size());
    }
    for (size_t r = 0; r < defaults.size(); ++r) {
        if (rows[r].size() < defaults[r].size()) {
            log(std::string("存档数组长度不足，已补齐: ") + key + "[" + std::to_string(r) + "] " +
                std::to_string(rows[r].size()) + " → " + std::to_string(defaults[r].size()));
            rows[r].resize(defaults[r].size());
        }
    }
}

class Lengthener {
public:
    Lengthener(const GameData& defaults, const RepairLog& log) : defaults_(defaults), log_(log) {}
    template <class T>
    void operator()(const char* key, T& field) {
        if constexpr (std::is_same_v<T, Int32Table>) {
            Lengthen(field, Lookup<T>(key), key, log_);
        } else if constexpr (requires { field.resize(0); } && !std::is_same_v<T, std::string>) {
            const T& defaults = Lookup<T>(key);
            if (field.size() < defaults.size()) {
                // Arrays with listed defaults (HeroSet, AutoTeam) take the default values for the
                // missing entries; the others are zero-filled.
                const size_t old = field.size();
                Lengthen(field, defaults.size(), key, log_);
                for (size_t i = old; i < defaults.size(); ++i) field[i] = defaults[i];
            }
        }
    }

private:
    template <class T>
    const T& Lookup(const char* key) {
        const T* found = nullptr;
        ForEachField(defaults_, [&](const char* k, const auto& f) {
            if constexpr (std::is_same_v<std::decay_t<decltype(f)>, T>)
                if (std::string_view(k) == key) found = &f;
        });
        return *found;
    }
    const GameData& defaults_;
    const RepairLog& log_;
};

void ClampIndex(int32_t& value, int32_t low, int32_t high, int32_t fallback, const std::string& what,
                const RepairLog& log) {
    if (value >= low && value <= high) return;
    log("存档数值越界，已修正: " + what + " " + std::to_string(value) + " → " + std::to_string(fallback));
    value = fallback;
}

}  // namespace

std::string SerializeBody(const GameData& data, const RepairLog& log) {
    std::string out;
    out.reserve(16 * 1024);
    BodyWriter writer(out, log);
    ForEachField(data, writer);
    writer.Finish();
    return out;
}

void PopulateFromBody(std::string_view body, GameData& into) {
    Json object;
    try {
        object = Json::parse(body.begin(), body.end());
    } catch (const Json::exception& e) {
        throw SaveFormatError(e.what());
    }
    if (!object.is_object()) throw SaveFormatError("存档内容不是对象");
    BodyReader reader(object);
    ForEachField(into, reader);
}

void NormalizeLoadedRecord(GameData& data, const RepairLog& log) {
    static const GameData defaults;
    Lengthener lengthener(defaults, log);
    ForEachField(data, lengthener);

    constexpr int32_t kHeroMax = 40;
    ClampIndex(data.Formation, 0, 2, 0, "Formation", log);
    for (size_t slot = 0; slot < data.HeroSet.size(); ++slot)
        ClampIndex(data.HeroSet[slot], 0, kHeroMax, 0, "HeroSet[" + std::to_string(slot) + "]", log);
    for (size_t t = 0; t < data.Team.size(); ++t) {
        auto& row = data.Team[t];
        ClampIndex(row[0], 0, 2, 0, "Team[" + std::to_string(t) + ",0]", log);
        for (size_t slot = 1; slot < row.size(); ++slot)
            ClampIndex(row[slot], 0, kHeroMax, 0,
                       "Team[" + std::to_string(t) + "," + std::to_string(slot) + "]", log);
    }
    for (size_t k = 0; k < data.AutoTeam.size(); ++k)
        ClampIndex(data.AutoTeam[k], -1, 2, -1, "AutoTeam[" + std::to_string(k) + "]", log);
    BringLevelsIntoRange(data, log);
    // Remaining buff ticks below 0 would turn the offline credit into a loss.
    ClampIndex(data.ADBuff, 0, std::numeric_limits<int32_t>::max(), 0, "ADBuff", log);
}

std::string MakeSaveText(const std::string& body, std::string_view salt) {
    std::string salted;
    salted.reserve(body.size() + salt.size());
    salted.append(body).append(salt);
    std::string text;
    text.reserve(body.size() + kCheckMarker.size() + 32);
    text.append(body).append(kCheckMarker).append(platform::Md5Hex(salted));
    return text;
}

bool SplitSaveText(std::string_view text, std::string_view& body, std::string_view& digest) {
    const size_t at = text.rfind(kCheckMarker);
    if (at == std::string_view::npos) return false;
    body = text.substr(0, at);
    digest = text.substr(at + kCheckMarker.size());
    return true;
}

}  // namespace tq
