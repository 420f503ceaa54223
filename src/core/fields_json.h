#pragma once
// Screen state as JSON, from each screen struct's one list of its fields:
//
//     template <class V> void VisitFields(V&& v) const { v("visible", visible); v("text", text); }
//
// A field may be a number, a switch, a text, a point, a colour, an array or vector of these, or
// another struct with such a list. The runner's --screen dump and the golden run are built on it.
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "core/registry.h"

namespace tq {

template <class T>
concept HasFieldList = requires(const T& t) { t.VisitFields([](const char*, const auto&) {}); };

template <class T>
nlohmann::ordered_json FieldsToJson(const T& value);

namespace detail {
template <class T>
struct IsSequence : std::false_type {};
template <class T, size_t N>
struct IsSequence<std::array<T, N>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
nlohmann::ordered_json FieldsToJson(const T& value) {
    using nlohmann::ordered_json;
    if constexpr (HasFieldList<T>) {
        ordered_json out = ordered_json::object();
        value.VisitFields([&out](const char* name, const auto& field) { out[name] = FieldsToJson(field); });
        return out;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return ordered_json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Color>) {
        return ordered_json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (detail::IsSequence<T>::value) {
        ordered_json out = ordered_json::array();
        for (const auto& e : value) out.push_back(FieldsToJson(e));
        return out;
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                      "a screen field is a number, a switch, a text, a point, a colour, a sequence "
                      "or a struct with a field list");
        return ordered_json(value);
    }
}

}  // namespace tq
