// What the account and the ads cost: a game frame with the online services attached and idle
// (the ad menu open and polling for a video, the HTTPS client with nothing in flight) against
// one without them, and the reading of the service's answers at their largest.
#include <benchmark/benchmark.h>

#include <string>

#include "online/net_answers.h"
#include "platform/desktop/curl_https_client.h"
#include "platform/desktop/desktop_ad_sdk.h"
#include "support/test_platform.h"

namespace {

void BM_GameFrame(benchmark::State& state) {
    const bool online = state.range(0) != 0;
    tq::testing::TestGame t;
    tq::platform::DesktopAdSdk ads(t.env.clock);
    tq::platform::CurlHttpsClient https({});
    if (online) {
        t.env.platform.online.ads = &ads;
        t.env.platform.online.https = &https;
        t.env.platform.online.webHost = "https://127.0.0.1:1";
    }
    t.game->Apply(tq::cmd::CloseAllowMenu{});
    t.game->Apply(tq::cmd::NewGame{});
    t.game->Apply(tq::cmd::CloseTeach{});
    if (online) {
        t.data().ADAllow = true;
        t.game->adBuff.外部资本介入();
    }
    for (auto _ : state) {
        t.env.clock.Advance(10'000'000 / 60);
        t.game->Frame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameFrame)->ArgName("online")->Arg(0)->Arg(1);

void BM_ReadAnswers(benchmark::State& state) {
    // The largest answer the client takes: 64 KiB of Chinese text with line breaks.
    std::string body;
    while (body.size() < 64 * 1024 - 16) body += "登录失败：服务器维护中\n";
    for (auto _ : state) {
        const std::string text = tq::ValidUtf8(body);
        benchmark::DoNotOptimize(tq::ReadLoginAnswer(text));
        benchmark::DoNotOptimize(tq::ReadSpendAnswer(text));
        benchmark::DoNotOptimize(tq::LogSafe(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_ReadAnswers);

}  // namespace
