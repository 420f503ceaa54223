#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tq::web {

// What the page's address asks for, read once at the start.
//   ?web-host=https://host:port   the account web service, in place of the build setting
//   ?sim=ARGS                     run the headless runner with these arguments (space
//                                 separated) instead of the window, for tests; the script and
//                                 the files it pastes were fetched into /script by the page
struct PageOptions {
    std::optional<std::string> webHost;
    std::optional<std::vector<std::string>> simArguments;
};

PageOptions ReadPageOptions();

}  // namespace tq::web
