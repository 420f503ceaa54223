#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace tq::platform {

enum class FileOp {
    Exists,
    Copy,
    Move,
    Delete,
    ReadAllText,
    WriteAllText,
    CreateDirectory,
    ListDirectory,
};

constexpr size_t kFileOpCount = 8;

const char* FileOpName(FileOp op);

// Wraps another file system and makes chosen calls fail with FileError, so that the code which
// saves and loads can be tested against a full disk, a lost rename or an unreadable file.
// Calls that do not fail pass through unchanged; a failing call leaves the inner file system
// untouched, except a WriteAllText fault with partialWrite, which first writes half the text.
class FaultyFileSystem : public FileSystem {
  public:
    static constexpr int kForever = -1;

    // Which calls fail and how; built as Fault(FileOp::Move).OnCall(2).OnPath(".tmp").
    struct Fault {
        explicit Fault(FileOp failingOp) : op(failingOp) {}
        Fault& OnCall(int n) {
            firstCall = n;
            return *this;
        }
        Fault& Times(int n) {
            count = n;
            return *this;
        }
        Fault& Forever() {
            count = kForever;
            return *this;
        }
        Fault& OnPath(std::string part) {
            pathContains = std::move(part);
            return *this;
        }
        Fault& Saying(std::string text) {
            message = std::move(text);
            return *this;
        }
        Fault& WritingHalf() {
            partialWrite = true;
            return *this;
        }

        FileOp op;
        // The first failing call, counted from 1 among the calls of op that match the path.
        int firstCall = 1;
        // How many matching calls fail from there on; kForever for all of them.
        int count = 1;
        // Only calls whose path (either path of a Copy or Move) contains this text; "" for all.
        std::string pathContains;
        // What the FileError says; "" for "<op> <path>: injected fault".
        std::string message;
        // WriteAllText only: the first half of the text reaches the file before the failure.
        bool partialWrite = false;
    };

    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    void Add(Fault fault);
    // Fails the nth call of op from now on (1 is the next one).
    void FailNth(FileOp op, int n);
    // Fails every call of op from now on.
    void FailAlways(FileOp op);
    // Removes every fault; the counts of calls stay.
    void Clear();

    // Calls of op so far, failed ones included.
    int Calls(FileOp op) const;
    // Calls that failed because of a fault.
    int Failures() const { return failures_; }

    std::string DataDirectory() const override;
    bool Exists(const std::string& path) override;
    void Copy(const std::string& from, const std::string& to) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    std::string ReadAllText(const std::string& path, size_t maxBytes) override;
    void WriteAllText(const std::string& path, const std::string& text) override;
    void CreateDirectory(const std::string& path) override;
    std::vector<std::string> ListDirectory(const std::string& path) override;

  private:
    struct ActiveFault {
        Fault fault;
        int matched = 0;  // matching calls seen since the fault was added
    };

    // Counts the call and returns the fault that makes it fail, or nullptr.
    const Fault* Check(FileOp op, const std::string& path, const std::string& otherPath = "");
    [[noreturn]] void Fail(const Fault& fault, const std::string& path);

    FileSystem& inner_;
    std::vector<ActiveFault> faults_;
    std::array<int, kFileOpCount> calls_{};
    int failures_ = 0;
};

}  // namespace tq::platform
