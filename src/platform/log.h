/*
 * Funnels messages of three levels into one virtual Write, which is all an implementation has to
 * supply; the in-memory one keeps them in order for searching afterwards.
 */
#pragma once
#include <string>
#include <vector>

namespace tq::platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(LogLevel level, const std::string& message) = 0;

    void Info(const std::string& message) { Write(LogLevel::Info, message); }
    void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    void Error(const std::string& message) { Write(LogLevel::Error, message); }
};

// Keeps every line; tests assert on what was logged.
class MemoryLog : public Log {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, const std::string& message) override {
        lines.push_back({level, message});
    }
    // Matches the level and the whole text exactly: a part of a message, or the same text at
    // another level, is not found.
    bool Contains(LogLevel level, const std::string& message) const {
        for (const auto& l : lines)
            if (l.level == level && l.message == message) return true;
        return false;
    }
    std::vector<Line> lines;
};

}  // namespace tq::platform
