#pragma once
#include <string>
#include <utility>

namespace tq::platform {

// The device's unique identifier, the same on every run of the game on this device.
class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;
    virtual std::string DeviceId() = 0;
};

// A fixed identifier, for tests.
class FixedDeviceIdentity : public DeviceIdentity {
public:
    explicit FixedDeviceIdentity(std::string id) : id_(std::move(id)) {}
    std::string DeviceId() override { return id_; }

private:
    std::string id_;
};

}  // namespace tq::platform
