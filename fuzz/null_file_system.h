#pragma once
// A file system for the fuzz targets that holds no files: everything but the existence check
// throws, so a target that tries to read or write is seen doing so.
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tq::fuzz {

class NullFileSystem : public platform::FileSystem {
public:
    std::string DataDirectory() const override { return "/nonexistent"; }
    bool Exists(const std::string&) override { return false; }
    void Copy(const std::string&, const std::string&) override { Refuse(); }
    void Move(const std::string&, const std::string&) override { Refuse(); }
    void Delete(const std::string&) override { Refuse(); }
    std::string ReadAllText(const std::string&, size_t) override { Refuse(); }
    void WriteAllText(const std::string&, const std::string&) override { Refuse(); }
    void CreateDirectory(const std::string&) override { Refuse(); }
    std::vector<std::string> ListDirectory(const std::string&) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw platform::FileError("no files while fuzzing"); }
};

}  // namespace tq::fuzz
