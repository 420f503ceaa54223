/*
 * Tells whether a name is a copy's temporary file for the target: for a.sav, .a.sav.Ab12Cd
 * matches, but a shorter, longer or punctuated ending does not.
 */
#include <cctype>

#include "platform/file_system.h"

namespace tq::platform {

bool IsCopyTemporaryName(const std::string& name, const std::string& targetName) {
    constexpr size_t kSuffix = 6;  // what mkstemp puts in place of XXXXXX
    const std::string prefix = "." + targetName + ".";
    if (name.size() != prefix.size() + kSuffix || !name.starts_with(prefix)) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace tq::platform
