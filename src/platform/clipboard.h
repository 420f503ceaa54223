#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace tq::platform {

// The system clipboard, for text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts the text on the clipboard; false when the system refused it.
    virtual bool SetText(const std::string& text) = 0;
    // The clipboard's text; nullopt when it holds none or cannot be read.
    virtual std::optional<std::string> GetText() = 0;
};

// A clipboard in memory for tests and the headless runner. With a limit it keeps only that many
// bytes of a longer text, as a phone's input method with a small clipboard does.
class MemoryClipboard : public Clipboard {
public:
    explicit MemoryClipboard(size_t limit = std::string::npos) : limit_(limit) {}
    bool SetText(const std::string& text) override {
        text_ = text.substr(0, limit_);
        return true;
    }
    std::optional<std::string> GetText() override { return text_; }

private:
    size_t limit_;
    std::optional<std::string> text_;
};

}  // namespace tq::platform
