// The runner's reads of whole files: only regular files, and never more than the cap + 1 bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "bounded_file.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using replay::ReadBoundedFile;

TEST(BoundedFileTest, OnlyARegularFileWithinTheCapIsRead) {
    testing::TempDir dir;
    const std::string exact = dir.path() + "/exact", over = dir.path() + "/over", fifo = dir.path() + "/fifo";
    std::ofstream(exact, std::ios::binary) << std::string(1024, 'a');
    std::ofstream(over, std::ios::binary) << std::string(1025, 'a');
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(exact, dir.path() + "/link");
    const struct {
        std::string path;
        std::optional<size_t> read;  // the bytes read, or a refusal saying `why`
        std::string why;
    } cases[] = {
        {exact, 1024, ""},
        {dir.path() + "/link", 1024, ""},  // a link to a regular file is that file
        {over, std::nullopt, "larger than 1 KiB"},
        {dir.path(), std::nullopt, "not a regular file"},
        {"/dev/zero", std::nullopt, "not a regular file"},  // reports size 0 and never ends
        {"/dev/null", std::nullopt, "not a regular file"},
        {fifo, std::nullopt, "not a regular file"},  // refused without waiting for a writer
        {dir.path() + "/missing", std::nullopt, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        const auto text = ReadBoundedFile(c.path, 1024, why);
        ASSERT_EQ(text.has_value(), c.read.has_value()) << why;
        if (text) {
            EXPECT_EQ(text->size(), *c.read);
        } else {
            EXPECT_EQ(why, c.why);
        }
    }
}

}  // namespace
}  // namespace tq
