// Feeds arbitrary bytes as the account service's answer to each of its three requests (the
// login, the login check, the spend of one ad-free use), through the game's own routines, and
// checks what each may do with it: an unusable answer changes nothing, a refused one ends the
// account, a success takes its count, a spend grants only when the count dropped by exactly one.
// The reading functions themselves are checked too: the status is five characters, a logged
// copy has no control character and is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/game.h"
#include "null_file_system.h"
#include "online/net_answers.h"
#include "platform/fake_https_client.h"

namespace {

using tq::fuzz::NullFileSystem;

class NullLog : public tq::platform::Log {
public:
    void Write(tq::platform::LogLevel, const std::string& message) override {
        for (const char c : message)
            if (c == '\n' || c == '\r') std::abort();  // an answer broke a log line
    }
};

void Require(bool ok) {
    if (!ok) std::abort();
}

struct Harness {
    NullFileSystem files;
    tq::platform::ManualClock clock{639'159'120'000'000'000, 639'159'120'000'000'000};
    NullLog log;
    tq::platform::FakeHttpsClient https;
    tq::platform::Platform platform{files, clock, log};
    tq::Game game{platform, 1};

    Harness() {
        platform.online.https = &https;
        platform.online.webHost = "https://fuzz.test";
        game.main.NewGame();
        game.help.CloseTeach();
    }
    void Answer(const std::string& body) {
        https.Answer(200, body);
        game.Frame(1.0 / 60);
    }
    void Account(int32_t uses) {
        game.gameData.UserName = "fuzz";
        game.net.Login = true;
        game.net.VIPtimes = uses;
        game.help.CloseHelp();
    }
};

void CheckReading(const std::string& body) {
    const std::string text = tq::ValidUtf8(body);
    Require(tq::ValidUtf8(text) == text);
    const std::string logged = tq::LogSafe(text);
    Require(tq::ValidUtf8(logged) == logged);
    for (const char c : logged) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    const tq::LoginAnswer a = tq::ReadLoginAnswer(text);
    if (a.kind != tq::LoginAnswer::Kind::Unusable) {
        Require(a.status == tq::FirstCharacters(text, 5));
        Require(!tq::FromCharacter(a.status, 4).empty() && tq::FromCharacter(a.status, 5).empty());
    }
    if (a.kind == tq::LoginAnswer::Kind::Success) Require(a.status == tq::kLoginSuccessStatus);
    if (const auto n = tq::ReadSpendAnswer(text)) Require(tq::ReadCount(std::to_string(*n)) == n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    const std::string body(reinterpret_cast<const char*>(data), size);
    CheckReading(body);
    const tq::LoginAnswer a = tq::ReadLoginAnswer(tq::ValidUtf8(body));
    tq::Net& net = h.game.net;
    tq::GameData& d = h.game.gameData;

    // The login.
    h.Account(3);
    net.Do登录("fuzz");
    h.Answer(body);
    switch (a.kind) {
        case tq::LoginAnswer::Kind::Unusable: Require(net.VIPtimes == 3 && d.UserName == "fuzz"); break;
        case tq::LoginAnswer::Kind::Refused: Require(net.VIPtimes == 0 && !net.Login); break;
        case tq::LoginAnswer::Kind::Success: Require(net.Login && net.VIPtimes == a.count.value_or(3)); break;
    }

    // The login check.
    h.Account(3);
    net.Do登录检查();
    h.Answer(body);
    if (a.kind == tq::LoginAnswer::Kind::Refused) Require(d.UserName.empty() && net.VIPtimes == 0);
    if (a.kind == tq::LoginAnswer::Kind::Success) Require(d.UserName == "fuzz" && net.Login);

    // The spend.
    h.Account(3);
    const int32_t before = d.ADTimes;
    net.Do消耗次数();
    h.Answer(body);
    const bool granted = d.ADTimes == before + 1;
    Require(granted == (tq::ReadSpendAnswer(tq::ValidUtf8(body)) == 2));
    Require(net.VIPtimes == (granted ? 2 : 3));
    if (d.ADTimes > 1'000'000) d.ADTimes = 0;
    Require(h.https.InFlight() == 0);
    h.https.urls.clear();
    return 0;
}
