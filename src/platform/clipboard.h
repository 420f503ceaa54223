#pragma once
#include <optional>
#include <string>

namespace tq::platform {

// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the system refused the text.
    virtual bool SetText(const std::string& text) = 0;
    // nullopt when the clipboard holds no text or cannot be read.
    virtual std::optional<std::string> GetText() = 0;
};

// A clipboard of its own, for tests and runs without a window.
class MemoryClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override {
        text_ = text;
        return true;
    }
    std::optional<std::string> GetText() override { return text_; }

private:
    std::optional<std::string> text_;
};

}  // namespace tq::platform
