/*
 * Keeps the account's login state and its count of ad-free uses in step with the web service. The
 * public Do calls check that the service is available and spawn a routine, which sends one
 * request, waits for the answer and then updates Login, VIPtimes, the saved UserName and the
 * panel. Update must keep polling the client for answers to arrive. Login and login check share
 * ReadAccountAnswer and AccountRefused; spending a use reads its answer separately and hands the
 * reward to ADbuff. CheckLogin sends nothing and redraws the panel from the current state.
 */
#include "online/net.h"

#include <utility>

#include "core/help.h"
#include "engine/engine.h"
#include "online/ad_buff.h"
#include "online/net_answers.h"
#include "online/online_texts.h"
#include "platform/platform.h"

#ifndef TOMEQUEST_WEB_HOST
#define TOMEQUEST_WEB_HOST ""
#endif

namespace tq {

namespace {

constexpr const char* kNetworkError = "网络错误";
constexpr const char* kNetworkFailedPopup = "网络连接失败，或者土豆服务器崩了";
constexpr const char* kNetworkFailedStatus = "网络连接失败";
constexpr const char* kMismatchPopup =
    "网络数据与本地数据不匹配，或土豆服务器崩了，可以尝试关闭广告界面后重试";

std::string UsesLeft(int32_t n) { return "，剩余免广告次数" + std::to_string(n); }

}  // namespace

Net::PendingRequest::PendingRequest(platform::HttpsClient& client, const std::string& url)
    : client_(client) {
    // The callback captures a copy of the operation and not this; completing the copy is what
    // wakes the routine awaiting answer_, so copies must share their result.
    engine::Operation<platform::HttpsResponse> answer = answer_;
    id_ = client.Get(url, [answer](platform::HttpsResponse r) mutable { answer.Complete(std::move(r)); });
}

Net::PendingRequest::~PendingRequest() {
    if (!answer_.Done()) client_.Cancel(id_);
}

std::string Net::WebHost() const {
    // A host set on the platform replaces the one built in, and a host that IsWebServiceHost
    // rejects counts as none.
    std::string host = ui.platform->online.webHost.value_or(TOMEQUEST_WEB_HOST);
    if (host.empty() || platform::IsWebServiceHost(host)) return host;
    if (!badHostLogged_) ui.platform->log.Error(std::string(online_texts::kBadHost) + host);
    // WebHost runs for each URL and each service test, so the flag keeps a bad host to one log
    // entry.
    badHostLogged_ = true;
    return {};
}

bool Net::ServiceOff() const { return ui.platform->online.https == nullptr || WebHost().empty(); }

std::string Net::DeviceId() {
    platform::DeviceIdentity* device = ui.platform->online.device;
    return device ? device->DeviceId() : std::string();
}

std::string Net::Url(const char* path, const std::string& name, const std::string& id) const {
    // Both values are encoded so that a name such as a&b stays one parameter and does not start
    // another.
    return WebHost() + path + "?username=" + platform::PercentEncode(name) +
           "&ID=" + platform::PercentEncode(id);
}

void Net::Update() {
    if (platform::HttpsClient* https = ui.platform->online.https) https->Poll();
}

void Net::ShowLoginMenu() {
    screen.LoginMenu = true;
    screen.NameGrid = ui.gameData->UserName;
    CheckLogin();
}

void Net::CheckLogin() {
    ANDROID_ID = DeviceId();
    const GameData& d = *ui.gameData;
    if (d.UserName.empty()) Login = false;
    if (Login) {
        screen.LoginT = true;
        screen.LoginF = false;
        screen.NameTxt = "用户名  " + d.UserName;
        screen.LoginMSG = "已登录";
        if (VIPtimes >= 0) screen.LoginMSG += UsesLeft(VIPtimes);
    } else {
        screen.LoginT = false;
        screen.LoginF = true;
        screen.LoginMSG.clear();
    }
    screen.IDTxt = "设备识别号\n" + ANDROID_ID;
    screen.serviceOff = ServiceOff();
    // Written last, so that the notice replaces the login status set above.
    if (screen.serviceOff) screen.LoginMSG = online_texts::kServiceOff;
}

void Net::ShowServiceOff() {
    screen.serviceOff = true;
    screen.LoginMSG = online_texts::kServiceOff;
}

void Net::退出登录() {
    Login = false;
    ui.gameData->UserName.clear();
    CheckLogin();
}

void Net::复制设备号() {
    platform::Clipboard* clipboard = ui.platform->clipboard;
    if (!clipboard || !clipboard->SetText(ANDROID_ID))
        ui.platform->log.Warning(std::string(online_texts::kCopyFailed));
}

void Net::Do登录(const std::string& name) {
    if (ServiceOff()) return ShowServiceOff();
    ui.engine->Spawn(登录(name));
}

void Net::Do登录检查() {
    if (ServiceOff()) return;  // nothing is sent; the saved account stays as it is
    ui.engine->Spawn(登录检查());
}

void Net::Do消耗次数() {
    if (VIPtimes <= 0) return;
    if (ServiceOff()) return ShowServiceOff();
    ui.engine->Spawn(消耗次数());
}

// Leaves Login and UserName alone; each caller decides whether the account survives. A failed
// login keeps them, while a failed check or spend clears both.
void Net::ConnectionFailed(const std::string& why) {
    ui.platform->log.Info(kNetworkError);
    ui.platform->log.Warning(std::string(online_texts::kRequestFailed) + LogSafe(ValidUtf8(why)));
    screen.LoginMSG = kNetworkFailedStatus;
}

bool Net::ReadAccountAnswer(const platform::HttpsResponse& r, std::string& body, LoginAnswer& answer) {
    body = ValidUtf8(r.body);
    answer = ReadLoginAnswer(body);
    if (answer.kind == LoginAnswer::Kind::Unusable) {
        ui.platform->log.Warning(std::string(online_texts::kUnusableAnswer) + LogSafe(body));
        return false;
    }
    // The count is taken before the caller looks at success, which is why AccountRefused sets it
    // back to 0.
    if (answer.count) VIPtimes = *answer.count;
    return true;
}

void Net::AccountRefused(const std::string& body, std::string_view logSuffix) {
    screen.LoginMSG = body;
    Login = false;
    VIPtimes = 0;
    ui.platform->log.Info(LogSafe(body) + std::string(logSuffix));
}

bool Net::ShowsNoAdButton() const {
    // With 3 uses left and 30 ads already counted the result is false, because 30 is not below
    // ADMAX.
    return VIPtimes > 0 && ui.gameData->ADTimes < ADbuff::ADMAX;
}

// The name is taken by value because the routine goes on after Do登录 has returned, when a reference
// could be left dangling.
engine::Routine Net::登录(std::string name) {
    GameData& d = *ui.gameData;
    platform::Log& log = ui.platform->log;
    ANDROID_ID = DeviceId();
    PendingRequest request(*ui.platform->online.https, Url(kLoginPath, name, ANDROID_ID));
    const platform::HttpsResponse r = co_await request.Answer();
    if (r.connectionFailed) {
        ConnectionFailed(r.failure);
        ui.help->GetHelp(kNetworkFailedPopup);
        co_return;
    }
    std::string body;
    LoginAnswer a;
    if (!ReadAccountAnswer(r, body, a)) co_return;
    // This text is replaced below in either case: by CheckLogin on success, by AccountRefused
    // otherwise.
    screen.LoginMSG = a.status + UsesLeft(VIPtimes);
    log.Info(LogSafe(a.status) + "||" + std::to_string(VIPtimes));
    if (a.kind == LoginAnswer::Kind::Success) {
        d.UserName = std::move(name);
        Login = true;
        CheckLogin();
        // Logged in from the open ad menu: its ad-free button appears as the check shows it.
        if (useADbuff && useADbuff->screen.ADMenu && ShowsNoAdButton()) useADbuff->ShowNOAD(VIPtimes);
    } else {
        AccountRefused(body, "");
    }
}

engine::Routine Net::登录检查() {
    GameData& d = *ui.gameData;
    platform::Log& log = ui.platform->log;
    if (d.UserName.empty()) {
        Login = false;
        co_return;
    }
    ANDROID_ID = DeviceId();
    PendingRequest request(*ui.platform->online.https, Url(kLoginPath, d.UserName, ANDROID_ID));
    const platform::HttpsResponse r = co_await request.Answer();
    if (r.connectionFailed) {
        ConnectionFailed(r.failure);
        d.UserName.clear();  // the account must be entered again
        Login = false;
        co_return;
    }
    std::string body;
    LoginAnswer a;
    if (!ReadAccountAnswer(r, body, a)) co_return;
    const bool success = a.kind == LoginAnswer::Kind::Success;
    screen.LoginMSG = a.status;
    // Only a confirmed account offers its uses: a refused check ends with no uses at all.
    if (success && ShowsNoAdButton()) {
        screen.LoginMSG += UsesLeft(VIPtimes);
        if (useADbuff) useADbuff->ShowNOAD(VIPtimes);
    }
    log.Info(LogSafe(a.status) + "||" + std::to_string(VIPtimes));
    if (success) {
        Login = true;
        CheckLogin();
    } else {
        // Forgetting the name makes later checks end before a request, until a login succeeds.
        d.UserName.clear();
        AccountRefused(body, "取消登录");
    }
}

engine::Routine Net::消耗次数() {
    GameData& d = *ui.gameData;
    if (d.UserName.empty()) {
        Login = false;
        CheckLogin();
        co_return;
    }
    // Hidden before the request goes out, so that the button is not offered again while the answer
    // is awaited.
    if (useADbuff) useADbuff->screen.NOAD = false;
    ANDROID_ID = DeviceId();
    PendingRequest request(*ui.platform->online.https, Url(kSpendPath, d.UserName, ANDROID_ID));
    const platform::HttpsResponse r = co_await request.Answer();
    if (r.connectionFailed) {
        ConnectionFailed(r.failure);
        ui.help->GetHelp(kNetworkFailedPopup);
        d.UserName.clear();
        Login = false;
        co_return;
    }
    const std::string body = ValidUtf8(r.body);
    // An answer that cannot be read gives no count. With 5 uses held, 4 passes the test below,
    // while 5 or 3 is refused and leaves VIPtimes as it was.
    const std::optional<int32_t> n = ReadSpendAnswer(body);
    // Granted only when the service's count is exactly one below the one held here.
    if (!n || static_cast<int64_t>(VIPtimes) != static_cast<int64_t>(*n) + 1) {
        ui.platform->log.Warning(std::string(online_texts::kMismatchLog) + LogSafe(body));
        ui.help->GetHelp(kMismatchPopup);
        co_return;
    }
    VIPtimes = *n;
    // The buff granted is the one ADType names at this moment, not when the request was sent.
    if (useADbuff) useADbuff->GetADBuffVIP();
    screen.LoginMSG = "剩余免广告次数" + std::to_string(VIPtimes);
}

}  // namespace tq
