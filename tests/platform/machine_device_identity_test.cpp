/*
 * Checks how a device identifier is found: derived from the machine-id file when that holds
 * something, otherwise created and stored in the data directory. The tests build a new
 * MachineDeviceIdentity over the same files to stand for another run, so a repeated identifier
 * must come from the inputs or the disk, not from memory.
 */
#include "platform/desktop/machine_device_identity.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/desktop_file_system.h"
#include "platform/digest.h"
#include "temp_directory.h"

namespace tq::platform {
namespace {

class MachineDeviceIdentityTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.path() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    testing::TempDirectory dir;
    // The data directory is a subdirectory, apart from the machine-id files that Write puts beside
    // it.
    DesktopFileSystem files{dir.path() + "/data"};
    MemoryLog log;
};

TEST_F(MachineDeviceIdentityTest, IsAKeyedDigestOfTheMachineIdNotTheIdItself) {
    const std::string machineId = "4c4c4544004d3510805ab3c04f4e4d32";
    // The file ends in a newline, but the digest expected below is of the text without it.
    const std::string path = Write("machine-id", machineId + "\n");
    MachineDeviceIdentity identity(files, log, path);
    const std::string id = identity.DeviceId();
    // The identifier is the first 16 of the digest's 64 hex digits.
    EXPECT_EQ(id, HmacSha256Hex("tomequest", machineId).substr(0, 16));
    EXPECT_TRUE(IsDeviceId(id));
    EXPECT_EQ(machineId.find(id), std::string::npos);
    // Stable: another run on the same machine says the same.
    EXPECT_EQ(MachineDeviceIdentity(files, log, path).DeviceId(), id);
    // A derived identifier can be worked out again, so none is stored.
    EXPECT_FALSE(files.Exists(files.DataDirectory() + "/device-id"));
}

TEST_F(MachineDeviceIdentityTest, WithoutAMachineIdARandomOneIsMadeOnceAndKept) {
    // A file holding just a newline is treated like a missing one.
    for (const std::string& path : {dir.path() + "/missing", Write("empty", "\n")}) {
        const std::string first = MachineDeviceIdentity(files, log, path).DeviceId();
        EXPECT_TRUE(IsDeviceId(first)) << first;
        EXPECT_EQ(MachineDeviceIdentity(files, log, path).DeviceId(), first);
        EXPECT_EQ(files.ReadAllText(files.DataDirectory() + "/device-id", 100), first + "\n");
    }
}

TEST_F(MachineDeviceIdentityTest, ADamagedKeptIdentifierIsMadeAgain) {
    files.CreateDirectory(files.DataDirectory());
    files.WriteAllText(files.DataDirectory() + "/device-id", "not an id\n");
    const std::string id = MachineDeviceIdentity(files, log, dir.path() + "/missing").DeviceId();
    EXPECT_TRUE(IsDeviceId(id));
    // The new identifier replaces the damaged text on disk.
    EXPECT_EQ(files.ReadAllText(files.DataDirectory() + "/device-id", 100), id + "\n");
}

TEST(HmacSha256, MatchesThePublishedTestVector) {
    // RFC 4231, test case 2.
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
}  // namespace tq::platform
