/*
 * Yields a 16-digit hexadecimal identifier for the machine. DeviceId derives it from the machine
 * id file when that has content; otherwise FromDataDirectory reuses a valid stored value or draws
 * and saves a random one. Once a call succeeds, the result stays in id_ and later calls touch no
 * file.
 */
#include "platform/desktop/machine_device_identity.h"


#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/digest.h"

namespace tq::platform {

namespace {

constexpr size_t kDigits = 16;

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Takes at most the first 4096 bytes. A file that cannot be opened and one holding only whitespace
// both give an empty string, which sends DeviceId to its fallback.
std::string ReadMachineId(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return Trimmed(std::move(text));
}

}  // namespace

bool IsDeviceId(const std::string& text) {
    if (text.size() != kDigits) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

MachineDeviceIdentity::MachineDeviceIdentity(FileSystem& files, Log& log, std::string machineIdPath)
    : files_(files), log_(log), machineIdPath_(std::move(machineIdPath)) {}

std::string MachineDeviceIdentity::DeviceId() {
    if (id_) return *id_;
    const std::string machineId = ReadMachineId(machineIdPath_);
    // The HMAC gives 64 hexadecimal digits, of which the first 16 are kept. If it throws, id_
    // stays unset and the next call starts over.
    id_ = machineId.empty() ? FromDataDirectory() : HmacSha256Hex(kKey, machineId).substr(0, kDigits);
    return *id_;
}

std::string MachineDeviceIdentity::FromDataDirectory() {
    const std::string path = Join(files_.DataDirectory(), kFileName);
    try {
        if (files_.Exists(path)) {
            // Trimming removes the line break written below, which would otherwise make 17
            // characters and fail IsDeviceId.
            const std::string kept = Trimmed(files_.ReadAllText(path, 256));
            if (IsDeviceId(kept)) return kept;
            log_.Warning("设备识别号文件无效，重新生成: " + path);
        }
    } catch (const FileError& e) {
        log_.Warning(std::string("无法读取设备识别号文件: ") + e.what());
    }
    // Each byte becomes two digits, so 8 bytes give the 16 that IsDeviceId demands on the next
    // run.
    unsigned char bytes[kDigits / 2];
    SecureRandomBytes(bytes, sizeof bytes);
    const std::string id = HexLower(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
    try {
        files_.CreateDirectory(files_.DataDirectory());
        files_.WriteAllText(path, id + "\n");
    } catch (const FileError& e) {
        // This run keeps the identifier; the next one makes another.
        log_.Warning(std::string("无法保存设备识别号: ") + e.what());
    }
    return id;
}

}  // namespace tq::platform
