/*
 * Maps refusal codes to a Chinese reason and to an English name, and picks the code for a purchase
 * from its price and the amount held. A Refusal made from a bare code takes its text from
 * RefusalText, so PriceRefusal's results arrive with their reason filled in. The non-empty views
 * returned point at string literals and outlive the call.
 */
#include "core/refusal.h"

namespace tq {

std::string_view RefusalText(RefusalCode code) {
    switch (code) {
        // Empty, so a Refusal built from None equals a default-constructed one.
        case RefusalCode::None: return {};
        case RefusalCode::Background: return "游戏在后台";
        case RefusalCode::OtherSurface: return "不在此面板";
        case RefusalCode::NotShown: return "按钮未显示";
        case RefusalCode::NotEnabled: return "按钮未启用";
        case RefusalCode::OutOfRange: return "参数超出范围";
        // Authored: the reasons of the rules behind a shown button.
        case RefusalCode::NotAffordable: return "持有不足";
        case RefusalCode::OnCooldown: return "冷却中";
        case RefusalCode::Locked: return "尚未解锁";
        case RefusalCode::AtMaximum: return "已达上限";
        case RefusalCode::NotLearned: return "技能未习得";
        case RefusalCode::NoTarget: return "没有首领";
        case RefusalCode::Busy: return "正在进行中";
    }
    return {};
}

std::string_view RefusalCodeName(RefusalCode code) {
    switch (code) {
        case RefusalCode::None: return "None";
        case RefusalCode::Background: return "Background";
        case RefusalCode::OtherSurface: return "OtherSurface";
        case RefusalCode::NotShown: return "NotShown";
        case RefusalCode::NotEnabled: return "NotEnabled";
        case RefusalCode::OutOfRange: return "OutOfRange";
        case RefusalCode::NotAffordable: return "NotAffordable";
        case RefusalCode::OnCooldown: return "OnCooldown";
        case RefusalCode::Locked: return "Locked";
        case RefusalCode::AtMaximum: return "AtMaximum";
        case RefusalCode::NotLearned: return "NotLearned";
        case RefusalCode::NoTarget: return "NoTarget";
        case RefusalCode::Busy: return "Busy";
    }
    return "?";
}

Refusal PriceRefusal(double price, double held, int64_t level) {
    // Negated so that a NaN price also counts as nothing to buy.
    if (!(price > 0)) return level > 0 ? RefusalCode::AtMaximum : RefusalCode::Locked;
    // A price equal to the holding passes: 50 against 50 is accepted.
    if (price > held) return RefusalCode::NotAffordable;
    return {};
}

}  // namespace tq
