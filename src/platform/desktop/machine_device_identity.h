#pragma once
#include <optional>
#include <string>

#include "platform/device_identity.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace tq::platform {

// The desktop's device identifier: the first 16 lowercase hexadecimal digits of HMAC-SHA256,
// keyed with the game's code name, over the machine id (/etc/machine-id, without its line
// break), so the machine id itself never leaves the machine. Where that file is missing or
// empty, 16 random hexadecimal digits made once and kept in the data directory's "device-id".
// Worked out on the first call and kept.
class MachineDeviceIdentity : public DeviceIdentity {
public:
    static constexpr const char* kKey = "tomequest";
    static constexpr const char* kFileName = "device-id";

    MachineDeviceIdentity(FileSystem& files, Log& log, std::string machineIdPath = "/etc/machine-id");
    std::string DeviceId() override;

private:
    std::string FromDataDirectory();

    FileSystem& files_;
    Log& log_;
    std::string machineIdPath_;
    std::optional<std::string> id_;
};

// Whether the text is 16 lowercase hexadecimal digits.
bool IsDeviceId(const std::string& text);

}  // namespace tq::platform
