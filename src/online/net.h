#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/registry.h"
#include "engine/operation.h"
#include "engine/routine.h"
#include "online/net_screen.h"
#include "platform/https_client.h"

namespace tq {

struct LoginAnswer;

class ADbuff;

// The optional account on the game's web service and its ad-free uses. Three GET requests,
// each sent and answered inside a routine of the engine: the login, the login check and the
// spending of one use. Without a web service host or an HTTPS client the account is off: the
// panel says so and nothing is sent.
class Net {
public:
    static constexpr const char* kLoginPath = "/Quellvane/loginmk2.php";
    static constexpr const char* kSpendPath = "/Quellvane/UseAD.php";
    // The longest name the panel's field takes, in bytes.
    static constexpr size_t kNameFieldBytes = 64;

    explicit Net(UI& ui) : ui(ui) {}
    UI& ui;
    ADbuff* useADbuff = nullptr;

    std::string ANDROID_ID;
    bool Login = false;
    int32_t VIPtimes = 0;
    NetScreen screen;

    // Opening and closing the panel; opening refreshes it.
    void ShowLoginMenu();
    void CloseLoginMenu() { screen.LoginMenu = false; }
    void CheckLogin();
    void 退出登录();
    void 复制设备号();
    void Do登录(const std::string& name);
    void Do登录检查();
    void Do消耗次数();

    // Each frame: moves the requests in flight on (the HTTPS client's poll).
    void Update();

    // The web service host in use ("" when the account is off) and whether requests go out.
    std::string WebHost() const;
    bool ServiceOff() const;

private:
    engine::Routine 登录(std::string name);
    engine::Routine 登录检查();
    engine::Routine 消耗次数();

    // A request of this manager; cancelled if it is destroyed before its answer came (the
    // routine awaiting it was cancelled: the game closes or the scene reloads).
    class PendingRequest {
    public:
        PendingRequest(platform::HttpsClient& client, const std::string& url);
        ~PendingRequest();
        PendingRequest(const PendingRequest&) = delete;
        PendingRequest& operator=(const PendingRequest&) = delete;
        const engine::Operation<platform::HttpsResponse>& Answer() const { return answer_; }

    private:
        platform::HttpsClient& client_;
        platform::HttpsClient::RequestId id_;
        engine::Operation<platform::HttpsResponse> answer_;
    };

    std::string DeviceId();
    std::string Url(const char* path, const std::string& name, const std::string& id) const;
    void ShowServiceOff();
    void ConnectionFailed(const std::string& why);
    // The account's answer to a login or a login check: false, logged, when it is unusable;
    // otherwise `answer` holds it, with `body` the text it was read from, and its count is taken.
    bool ReadAccountAnswer(const platform::HttpsResponse& r, std::string& body, LoginAnswer& answer);
    // A refused login or check: the service's message shown and logged, no account, no uses.
    void AccountRefused(const std::string& body, std::string_view logSuffix);
    bool ShowsNoAdButton() const;
    mutable bool badHostLogged_ = false;
};

}  // namespace tq
