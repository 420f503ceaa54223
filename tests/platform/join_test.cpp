/*
 * Checks Join on pairs of directory and name: slashes at the seam shrink to one, the root keeps
 * its slash, and an empty part brings no separator.
 */
#include <gtest/gtest.h>

#include "platform/file_system.h"

namespace tq::platform {
namespace {

TEST(JoinTest, PutsExactlyOneSeparatorBetween) {
    struct Case {
        const char* dir;
        const char* name;
        const char* expected;
    };
    // Slashes inside the name stay as they are, as in "Save/SaveDataV2.sav".
    const Case cases[] = {
        {"/data", "Save", "/data/Save"},
        {"/data/", "Save", "/data/Save"},
        {"/data//", "/Save", "/data/Save"},
        {"/data", "Save/SaveDataV2.sav", "/data/Save/SaveDataV2.sav"},
        {"/", "Save", "/Save"},
        {"/", "/Save", "/Save"},
        {"rel", "存档.sav", "rel/存档.sav"},
        {"", "Save", "Save"},
        {"/data", "", "/data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Join(c.dir, c.name), c.expected) << c.dir << " + " << c.name;
}

}  // namespace
}  // namespace tq::platform
