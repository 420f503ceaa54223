#include "web/page_options.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

namespace tq::web {
namespace {

// The value of one query parameter, or null when the address has none; the caller frees it.
EM_JS(char*, tq_page_parameter, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

std::optional<std::string> Parameter(const char* name) {
    char* value = tq_page_parameter(name);
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

}  // namespace

PageOptions ReadPageOptions() {
    PageOptions o;
    o.webHost = Parameter("web-host");
    if (const auto sim = Parameter("sim")) {
        std::istringstream words(*sim);
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        o.simArguments = std::move(args);
    }
    return o;
}

}  // namespace tq::web
