/*
 * Turns a level and a message into a single line of text and writes it, flushed, to the stream
 * given at construction.
 */
#include "platform/desktop/stderr_log.h"

namespace tq::platform {
namespace {

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    // Reached when no case matches; such a level is labelled as an error.
    return "[error] ";
}

}  // namespace

std::string FormatLogLine(LogLevel level, const std::string& message) {
    std::string line = Prefix(level);
    line.reserve(line.size() + message.size());
    for (const char c : message) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

void StderrLog::Write(LogLevel level, const std::string& message) {
    const std::string line = FormatLogLine(level, message) + '\n';
    // One write per line, so lines from different logs do not interleave mid-line.
    std::fwrite(line.data(), 1, line.size(), out_);
    // Without the flush, a line could still sit in the stream's buffer when the process dies.
    std::fflush(out_);
}

}  // namespace tq::platform
