/*
 * Keeps a file system in two standard containers, so that a target can save, load and rename
 * without a disk. Texts are in a map from full path to content, and directories are a separate set
 * of paths. Reads, copies and moves share one lookup, which throws FileError for a path that is
 * not there. The map is public, so a target can copy it, put it back before an input, or compare
 * it to see whether anything was written. A log that drops its messages goes with it.
 */
#pragma once
// Files in memory for the fuzz targets: saving works, is fast, and starts from a known state
// for every input.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tq::fuzz {

class MemoryFileSystem : public platform::FileSystem {
public:
    std::string DataDirectory() const override { return "/data"; }
    bool Exists(const std::string& path) override { return files.count(path) || directories.count(path); }
    // The right side of an assignment is evaluated first, so a missing source throws before an
    // entry for the target is created.
    void Copy(const std::string& from, const std::string& to) override { files[to] = Get(from); }
    void Move(const std::string& from, const std::string& to) override {
        files[to] = Get(from);
        files.erase(from);
    }
    void Delete(const std::string& path) override { files.erase(path); }
    std::string ReadAllText(const std::string& path, size_t maxBytes) override {
        const std::string& text = Get(path);
        // A text of exactly maxBytes is still returned; one byte more throws.
        if (text.size() > maxBytes) throw platform::FileTooLarge("too large: " + path);
        return text;
    }
    // Creates or replaces the entry, and does not ask whether the directory was created.
    void WriteAllText(const std::string& path, const std::string& text) override { files[path] = text; }
    void CreateDirectory(const std::string& path) override { directories.insert(path); }
    std::vector<std::string> ListDirectory(const std::string& path) override {
        std::vector<std::string> names;
        // Matches on the path prefix, so a file in a subdirectory is listed too, as "sub/name";
        // created directories are not listed.
        for (const auto& [name, text] : files)
            if (name.starts_with(path + "/")) names.push_back(name.substr(path.size() + 1));
        return names;
    }

    std::map<std::string, std::string> files;
    std::set<std::string> directories;

private:
    const std::string& Get(const std::string& path) {
        const auto it = files.find(path);
        if (it == files.end()) throw platform::FileError("no such file: " + path);
        return it->second;
    }
};

class NullLog : public platform::Log {
public:
    void Write(platform::LogLevel, const std::string&) override {}
};

}  // namespace tq::fuzz
