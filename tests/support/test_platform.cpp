/*
 * Creates a uniquely named directory on construction and deletes its whole tree on destruction.
 */
#include "support/test_platform.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace tq::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tomequest-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Keeps file-system errors from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tq::testing
