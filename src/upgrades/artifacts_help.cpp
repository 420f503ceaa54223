// The help topic of every artifact row, opened by tapping the row: the name and level, what the
// artifact does (authored, artifact_help_texts.cpp), then its limits as its schedule gives them.
#include <string>

#include "core/help.h"
#include "upgrades/artifact_help_texts.h"
#include "upgrades/tactics.h"

namespace tq {

namespace {

// Registers one help topic per ordinary and special artifact row, under the row's name plus
// "help". The effect text and the limits line are put together once at registration and copied
// into each topic's callback, while the level is read from gameData whenever the topic opens, so
// it stays current.
constexpr std::string_view kMainAmbition = "「膨胀的野望」";
// The skills whose heroes the first level of special items 0..7 unlocks, by set.
constexpr std::string_view kSetSkills[kSpecialSets + 1] = {"", "精锐", "英勇", "果敢"};

std::string Amount(CurrencyPrice p) { return std::to_string(p.amount) + std::string(currency::CurrencyName(p.code)); }

std::string Limits(int32_t ID) {
    const ArtifactPricing* p = ArtifactPricingOf(ID);
    if (!p) return {};
    std::string t = "最高Lv" + std::to_string(p->maxLevel) + "，升级消耗" + std::string(currency::CurrencyName(p->kind));
    // A single-band schedule with maxLevel 10 has no break-throughs, so its level50 and level60
    // prices must not be printed; a schedule of 70 gets both clauses.
    if (p->maxLevel > 50)
        t += "；Lv50的突破需要" + Amount(p->level50) + "和" + std::string(kMainAmbition) + "Lv" +
             std::to_string(kBreakThrough50Y) + "以上，Lv60的突破需要" + Amount(p->level60) + "和" +
             std::string(kMainAmbition) + "Lv" + std::to_string(kBreakThrough60Y) + "以上";
    return t + "。";
}

std::string SpecialLimits(int32_t ID, int32_t type) {
    const SpecialPricing* p = SpecialPricingOf(ID, type);
    if (!p) return {};
    std::string t = "最高Lv" + std::to_string(p->maxLevel);
    // steps[L] is what is paid at level L to reach L + 1, so a needY in steps[4] is printed as a
    // condition on Lv5. Steps without a needY add nothing.
    for (int32_t L = 0; L < p->maxLevel; ++L)
        if (const int8_t y = p->steps[static_cast<size_t>(L)].needY; y > 0)
            t += "，Lv" + std::to_string(L + 1) + "需要" + std::string(kMainAmbition) + "Lv" + std::to_string(y) + "以上";
    if (ID < 8) t += "；解锁的职业需要习得技能." + std::string(kSetSkills[type]) + "后才能使用";
    return t + "。";
}

std::string Body(std::string_view effect, const std::string& limits) {
    return std::string(effect) + "\n<color=grey>" + limits + "</color>";
}

}  // namespace

void Tactics::RegisterArtifactHelpTopics() {
    if (artifactTopicsRegistered_) return;
    for (int32_t id = 0; id < kArtifactCount; ++id) {
        const std::string name(ArtifactsName(id).name);
        const std::string body = Body(ArtifactHelpText(id), Limits(id));
        // The callback keeps this, so the Tactics object must outlive the registered topics. The
        // name and body are held by value because the locals end with each pass of the loop.
        help.RegisterTopic(name + "help", [this, id, name, body] {
            const int32_t level = gameData.ArtifactsLv[static_cast<size_t>(id)];
            help.GetHelp("【" + name + "】 Lv" + std::to_string(level) + "\n" + body);
        });
    }
    for (int32_t type = 1; type <= kSpecialSets; ++type)
        for (int32_t id = 0; id < kSpecialRows[static_cast<size_t>(type)]; ++id) {
            const std::string name(ArtifactsSPName(id, type).name);
            const std::string body = Body(ArtifactSPHelpText(id, type), SpecialLimits(id, type));
            help.RegisterTopic(name + "help", [this, id, type, name, body] {
                // SpecialLevels relies on its caller for a type of 1..3, which the outer loop
                // guarantees.
                const int32_t level = SpecialLevels(gameData, type)[static_cast<size_t>(id)];
                help.GetHelp("【" + name + "】 Lv" + std::to_string(level) + "\n" + body);
            });
        }
    artifactTopicsRegistered_ = true;
}

}  // namespace tq
