#pragma once
// The save codecs' shared pieces (internal to persistence/): writing one field of a record as
// compact JSON, and reading one field back with the save format's type rules. The current
// format (save_codec.cpp) and the first format (legacy_codec.cpp) are both built on them.
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/date_time.h"
#include "core/double_text.h"
#include "core/game_data.h"
#include "persistence/save_codec.h"

namespace tq::save_json {

using Json = nlohmann::json;

// Whether the engine's own plain JSON form, the body of the first format, carries a field of
// this type: numbers, switches, texts and one-dimensional arrays of them do; tables, maps and
// date-times do not.
template <class T>
inline constexpr bool kEngineForm =
    !std::is_same_v<T, Int32Table> && !std::is_same_v<T, std::map<int32_t, int32_t>> &&
    !std::is_same_v<T, DateTimeValue>;

// ---- writing ----

// Writes a record's fields as one compact JSON object, in the order they are visited. With
// engineOnly, fields the engine form cannot carry are left out.
class BodyWriter {
public:
    BodyWriter(std::string& out, const RepairLog& log, bool engineOnly = false)
        : out_(out), log_(log), engineOnly_(engineOnly) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        if (engineOnly_ && !kEngineForm<T>) return;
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
        out_ += ShortestText(v);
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
    bool engineOnly_;
    std::string key_;
    bool first_ = true;
};

// ---- reading ----

[[noreturn]] inline void Fail(const std::string& key, const std::string& what) {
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

inline void Read(const Json& j, const std::string& key, int32_t& out) { out = ReadInteger<int32_t>(j, key); }
inline void Read(const Json& j, const std::string& key, int64_t& out) { out = ReadInteger<int64_t>(j, key); }
inline void Read(const Json& j, const std::string& key, double& out) {
    if (!j.is_number()) Fail(key, "应为数字");
    out = j.get<double>();
    if (!std::isfinite(out)) Fail(key, "数值无效");
}
inline void Read(const Json& j, const std::string& key, bool& out) {
    if (!j.is_boolean()) Fail(key, "应为布尔值");
    out = j.get<bool>();
}
inline void Read(const Json& j, const std::string& key, std::string& out) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) Fail(key, "应为文本");
    out = j.get<std::string>();
}
inline void Read(const Json& j, const std::string& key, DateTimeValue& out) {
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
inline void Read(const Json& j, const std::string& key, std::map<int32_t, int32_t>& out) {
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

// Whether the object has a key that names a field of the record or of the first-format record.
bool NamesAnyRecordField(const Json& object);

// Parses a body into its JSON object. Throws SaveFormatError for anything but an object that
// names at least one field: a signed "{}" or "{"x":1}" is no game, and reading it would start a
// new one over the real game's files.
inline Json ParseObject(std::string_view body) {
    Json object;
    try {
        object = Json::parse(body.begin(), body.end());
    } catch (const Json::exception& e) {
        throw SaveFormatError(e.what());
    }
    if (!object.is_object()) throw SaveFormatError("存档内容不是对象");
    if (!NamesAnyRecordField(object)) throw SaveFormatError("存档内容不含任何存档字段");
    return object;
}

// Reads every field whose key the object has (with engineOnly, only fields of the engine form);
// the first field that cannot be read throws SaveFormatError.
class BodyReader {
public:
    explicit BodyReader(const Json& object, bool engineOnly = false)
        : object_(object), engineOnly_(engineOnly) {}
    template <class T>
    void operator()(const char* key, T& field) {
        if (engineOnly_ && !kEngineForm<T>) return;
        const auto it = object_.find(key);
        if (it == object_.end()) return;
        Read(*it, key, field);
    }

private:
    const Json& object_;
    bool engineOnly_;
};

}  // namespace tq::save_json
