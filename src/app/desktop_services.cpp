// The desktop window's services: libcurl, the data directory's lock, SDL's clipboard and the
// machine's device identifier.
#include <memory>

#include "app/app.h"
#include "app/authored_texts.h"
#include "platform/desktop/curl_https_client.h"
#include "platform/desktop/data_directory_lock.h"
#include "platform/desktop/machine_device_identity.h"
#include "platform/desktop/sdl/sdl_clipboard.h"

namespace tq::app {
namespace {

// A certificate file named in the options wins; an empty path falls back to the one the client
// reports for its build.
platform::CurlHttpsClient::Options WebOptions(const App::OnlineOptions& online) {
    platform::CurlHttpsClient::Options o;
    o.caFile = online.caFile.empty() ? platform::CurlHttpsClient::BuildCaFile() : online.caFile;
    return o;
}

// One object holds all the services, so they live and die together. Members are destroyed in
// reverse order, which means the lock goes first.
struct Desktop {
    Desktop(platform::FileSystem& files, platform::Log& log, const App::OnlineOptions& online)
        : https(WebOptions(online)), device(files, log), lock(files.DataDirectory()) {}
    platform::CurlHttpsClient https;
    platform::MachineDeviceIdentity device;
    platform::SdlClipboard clipboard;
    platform::DataDirectoryLock lock;  // held while the window lives
};

}  // namespace

// The returned struct carries plain pointers into one Desktop, and its `owner` keeps that object
// alive; the pointers must not outlast it. A lock that was not acquired is reported through the
// refusal texts, and the services are still filled in.
AppServices DesktopServices(platform::FileSystem& files, platform::Log& log, const App::OnlineOptions& online) {
    auto desktop = std::make_shared<Desktop>(files, log, online);
    AppServices s;
    s.https = &desktop->https;
    s.device = &desktop->device;
    s.clipboard = &desktop->clipboard;
    s.webHost = online.webHost;
    // Acquired leaves the refusal title empty, and that is what the test after the switch reads as
    // success.
    switch (desktop->lock.GetState()) {
        case platform::DataDirectoryLock::State::Acquired: break;
        case platform::DataDirectoryLock::State::HeldByAnother:
            s.refusalTitle = texts::kDirectoryBusyTitle;
            s.refusal = std::string(texts::kDirectoryBusyText) + "\n" + files.DataDirectory();
            break;
        case platform::DataDirectoryLock::State::Failed:
            s.refusalTitle = texts::kDirectoryFailedTitle;
            s.refusal = std::string(texts::kDirectoryFailedText) + "\n" + desktop->lock.FailureReason();
            break;
    }
    if (!s.refusalTitle.empty())
        log.Error("存档目录不可用: " + files.DataDirectory() + " " + desktop->lock.FailureReason());
    // Moving the shared pointer does not move the Desktop itself, so the pointers taken above
    // remain valid.
    s.owner = std::move(desktop);
    return s;
}

// Delegates to the constructor that takes ready services, so the lock is attempted before that
// constructor's body runs.
App::App(platform::FileSystem& files, platform::Log& log, platform::Clock& deviceClock,
         uint32_t engineSeed, const OnlineOptions& online)
    : App(files, log, deviceClock, engineSeed, DesktopServices(files, log, online)) {}

}  // namespace tq::app
