#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace tq::replay {

// What the runner reads whole: a script, an @file argument, a state record.
inline constexpr size_t kMaxScriptBytes = size_t{64} << 20;
inline constexpr size_t kMaxArgumentFileBytes = size_t{1} << 20;

// Reads a regular file of at most `maxBytes` bytes. Anything else (a folder, a device, a pipe) is
// refused before it is opened, and checked again on the opened file; the size is found by
// reading at most maxBytes + 1 bytes, since a device reports 0 and a file can grow meanwhile.
// On failure returns nullopt with `why` saying so ("not a regular file", "larger than 1 MiB").
std::optional<std::string> ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& why);

}  // namespace tq::replay
