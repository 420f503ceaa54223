#include "platform/file_system.h"

namespace tq::platform {

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (name.empty()) return dir;
    // Exactly one separator between the parts, however either side was written.
    size_t dirEnd = dir.size();
    while (dirEnd > 1 && dir[dirEnd - 1] == '/') --dirEnd;
    size_t nameStart = 0;
    while (nameStart < name.size() && name[nameStart] == '/') ++nameStart;
    std::string joined = dir.substr(0, dirEnd);
    if (joined != "/") joined += '/';
    joined.append(name, nameStart, std::string::npos);
    return joined;
}

}  // namespace tq::platform
