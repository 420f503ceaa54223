// The browser build's window: the desktop's window (App) driven by the browser's frame callback
// instead of a blocking loop, over the browser's services. The page (shell/) has mounted the
// save directory from IndexedDB and asked for the tab lock before this runs.
#include "web/web_window.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <stdlib.h>

#include <memory>
#include <random>

#include "app/app.h"
#include "app/authored_texts.h"
#include "platform/desktop/machine_device_identity.h"
#include "platform/desktop/stderr_log.h"
#include "platform/desktop/system_clock.h"
#include "platform/web/fetch_https_client.h"
#include "platform/web/web_clipboard.h"
#include "platform/web/web_file_system.h"
#include "web/test_hook.h"
#include "web/text_entry.h"
#include "web/web_texts.h"

namespace tq::web {
namespace {

// Where the page mounted IndexedDB (shell/storage.js).
constexpr const char* kDataDirectory = "/data/tomequest";

// 1: this tab holds the game's lock; 0: another tab of the page does; -1: the browser has no
// storage for the page.
EM_JS(int, tq_page_claim, (), { return Module.tqClaim; });
// The page's last words once the game has quit: the canvas gives way to a closing note.
EM_JS(void, tq_page_quit, (), { Module.tqPage.quit(); });

struct WebGame {
    platform::WebFileSystem files{kDataDirectory};
    platform::StderrLog log;
    platform::SystemClock clock;
    platform::FetchHttpsClient https{platform::FetchHttpsClient::Options{}};
    platform::WebClipboard clipboard;
    platform::MachineDeviceIdentity device{files, log};
    std::unique_ptr<app::App> app;
    TextEntry textEntry{clipboard};
    double lastFrame = 0;
};

app::AppServices Services(WebGame& g, const PageOptions& page) {
    app::AppServices s;
    s.https = &g.https;
    s.device = &g.device;
    s.clipboard = &g.clipboard;
    if (page.webHost && (page.webHost->empty() || platform::IsWebServiceHost(*page.webHost)))
        s.webHost = page.webHost;
    switch (tq_page_claim()) {
        case 1: break;
        case 0:
            s.refusalTitle = app::texts::kDirectoryBusyTitle;
            s.refusal = std::string(texts::kTabBusyText);
            break;
        default:
            s.refusalTitle = app::texts::kDirectoryFailedTitle;
            s.refusal = std::string(texts::kNoStorageText);
            break;
    }
    return s;
}

void Frame(void* data) {
    WebGame& g = *static_cast<WebGame*>(data);
    const double now = emscripten_get_now();
    const double dt = g.lastFrame > 0 ? (now - g.lastFrame) / 1000.0 : 1.0 / 60;
    g.lastFrame = now;
    g.textEntry.BeforeFrame();
    const double start = emscripten_get_now();
    g.app->Frame(dt);
    RecordFrameTime(emscripten_get_now() - start);
    g.textEntry.AfterFrame();
    if (!g.app->Done()) return;
    // Quit: the requests in flight are cancelled with the game and the client.
    emscripten_cancel_main_loop();
    SetTestGame(nullptr);
    g.app.reset();
    tq_page_quit();
}

}  // namespace

int RunWindow(const PageOptions& page) {
    // The browser's WebGL draws at the device's pixels; the desktop's choice of the software
    // renderer (for machines without a GPU device) does not apply to a page.
    setenv("SDL_RENDER_DRIVER", "opengles2", 0);
    auto* g = new WebGame;  // lives as long as the page
    g->app = std::make_unique<app::App>(g->files, g->log, g->clock, std::random_device{}(), Services(*g, page));
    app::App::WindowOptions window;
    window.highDpi = true;
    if (!g->app->Open(window)) return 1;
    g->textEntry.UseBrowserClipboard();
    SetTestGame(g->app.get());
    emscripten_set_main_loop_arg(Frame, g, 0, false);
    return 0;
}

}  // namespace tq::web
