// The browser build's program: the window (src/web), or with ?sim=ARGS the headless runner, for
// the tests that compare the page's run with the desktop's. The runner is a tool, so the program
// that puts the two together is one too: nothing under src/ reaches into tools/.
#include <sstream>
#include <string>
#include <vector>

#include "sim_options.h"
#include "sim_runner.h"
#include "web/page_options.h"
#include "web/test_hook.h"
#include "web/web_window.h"

namespace {

int RunSim(const std::vector<std::string>& args) {
    std::string error;
    const auto options = tq::sim::ParseSimOptions(args, error);
    if (!options) {
        tq::web::SetSimResult(tq::sim::kExitUsage, error);
        return tq::sim::kExitUsage;
    }
    std::ostringstream out;
    const int code = tq::sim::RunSim(*options, out);
    tq::web::SetSimResult(code, out.str());
    return code;
}

}  // namespace

int main() {
    const tq::web::PageOptions page = tq::web::ReadPageOptions();
    if (page.simArguments) return RunSim(*page.simArguments);
    return tq::web::RunWindow(page);
}
