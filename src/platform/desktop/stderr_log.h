#pragma once
#include <cstdio>
#include <string>

#include "platform/log.h"

namespace tq::platform {

// One line per message: "[info] ", "[warning] " or "[error] " and the message. Line breaks
// inside a message are written as "\n" so that every message stays on one line.
class StderrLog : public Log {
  public:
    // Writes to stderr; tests pass another stream.
    explicit StderrLog(std::FILE* out = stderr) : out_(out) {}
    void Write(LogLevel level, const std::string& message) override;

  private:
    std::FILE* out_;
};

// The line StderrLog writes for a message, without the final line break.
std::string FormatLogLine(LogLevel level, const std::string& message);

}  // namespace tq::platform
