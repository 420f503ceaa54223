#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace tq::platform {

// Thrown by every file operation that fails; what() carries the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by ReadAllText when the file is larger than the caller allows; nothing was read.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

// Whole-file operations inside the app's private data directory. Paths are absolute, built
// with Join(DataDirectory(), ...).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::string DataDirectory() const = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Copies over an existing target, through a hidden temporary file beside it whose name
    // IsCopyTemporaryName recognises; a copy cut short (the process killed) can leave it behind.
    virtual void Copy(const std::string& from, const std::string& to) = 0;
    // Renames atomically, replacing an existing target.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    virtual void Delete(const std::string& path) = 0;
    // Reads the whole file as UTF-8 bytes; refuses files over maxBytes without reading them.
    virtual std::string ReadAllText(const std::string& path, size_t maxBytes) = 0;
    // Writes the whole text, flushed to the disk before returning; the file is readable by the
    // user only.
    virtual void WriteAllText(const std::string& path, const std::string& text) = 0;
    // Creates the directory and its missing parents (user-only access).
    virtual void CreateDirectory(const std::string& path) = 0;
    // The names of the directory's entries (without "." and ".."), in no particular order; empty
    // when the directory does not exist.
    virtual std::vector<std::string> ListDirectory(const std::string& path) = 0;
};

std::string Join(const std::string& dir, const std::string& name);

// Whether `name` is the hidden temporary file of a Copy to a file named `targetName` in the same
// directory: "." + targetName + "." + six letters or digits.
bool IsCopyTemporaryName(const std::string& name, const std::string& targetName);

}  // namespace tq::platform
