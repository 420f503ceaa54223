#pragma once
// What every command struct is made of. A command is a struct in namespace tq::cmd with
//   static constexpr std::string_view kName = "FunctionItCalls";
// and its arguments as fields, listed once with TQ_COMMAND_FIELDS(a, b) (or
// TQ_COMMAND_NO_FIELDS), in the order the text form writes them. A field is an int32_t, an
// int64_t, a bool (written 0 or 1), a double, a std::string, a ClockReading, or a std::optional
// of one of these as the last fields. Each subsystem's commands live in a header of this folder
// with a TypeList of them; command.h joins the lists into the one Command type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace tq {

// A device clock reading: local wall time and UTC, as 100-ns ticks. Written as two ISO 8601
// strings, the UTC one with "Z".
struct ClockReading {
    int64_t local = 0;
    int64_t utc = 0;
    bool operator==(const ClockReading&) const = default;
};

namespace cmd {

template <class... Commands>
struct TypeList {};

}  // namespace cmd
}  // namespace tq

#define TQ_COMMAND_FIELDS(...)                            \
    auto Fields() { return std::tie(__VA_ARGS__); }       \
    auto Fields() const { return std::tie(__VA_ARGS__); } \
    bool operator==(const auto& o) const { return Fields() == o.Fields(); }
#define TQ_COMMAND_NO_FIELDS                       \
    std::tuple<> Fields() const { return {}; }     \
    bool operator==(const auto&) const { return true; }
