#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/digest.h"
#include "platform/faulty_file_system.h"
#include "support/test_platform.h"

namespace tq::testing {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A checked text for any body, as a third party would compute it.
inline std::string Checked(const std::string& body) {
    return body + "Check" + platform::Md5Hex(body + std::string(std::string_view(TOMEQUEST_SAVE_SALT)));
}

// A game over a file system that fails where the test says.
struct FaultyGame {
    TestPlatform env;
    platform::FaultyFileSystem faulty{env.files};
    platform::Platform platform{faulty, env.clock, env.log};
    Game game{platform, 1};
};

}  // namespace tq::testing
