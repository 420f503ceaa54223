// The numbers of hits and heals, and the short status words over heroes.
#include <string>

#include "combat/battle_text_colours.h"
#include "combat/war.h"
#include "core/help.h"
#include "engine/engine.h"

namespace tq {

namespace {

using battle_text::kGreen;
using battle_text::kRed;
using battle_text::kYellow;
constexpr Color kTemplateColour = battle_text::kTemplate;
constexpr double kTextSeconds = 2;

engine::Node& NewText(engine::Node& parent, float scale, const std::string& text) {
    engine::Node& t = parent.AddChild("DamageTxt");
    t.scale = {scale, scale};
    t.text = text;
    t.color = kTemplateColour;
    return t;
}

}  // namespace

// Call it after HP has changed: it reads h.HP to tell a hit from a fall. A negative Dmg is a heal,
// Target 0 is the boss, and a Critical below 0 suppresses the number.
void War::ShowDamageTxt(double Dmg, int32_t Target, int32_t Critical, const std::string& EX) {
    const bool heal = Dmg < 0;
    const double amount = heal ? -Dmg : Dmg;
    bool revivedInPlace = false;
    engine::Node* text = nullptr;
    if (Target >= 1) {
        ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
        if (h.HP > 0) {
            // With MHP 1000, an amount of zero shakes at 2, up to 200 at 5 and anything larger at
            // 10. Heals shake the hero as well.
            const float strength = amount == 0 ? 2.0f : amount <= h.MHP / 5 ? 5.0f : 10.0f;
            h.Shake(strength, 0.5);
        } else {
            // HeroFalls may refill HP, so HP is read again right after it to choose between the
            // number and the revive text. On Hard it also heals the boss through GetDmg, which
            // re-enters this method for Target 0; the boss branch does not call HeroFalls, so the
            // nesting stops there.
            HeroFalls(Target);
            revivedInPlace = h.HP > 0;
        }
        text = &NewText(*nodes.HeroObject[static_cast<size_t>(Target)], 0.8f, "");
        if (heal) text->color = kGreen;
    } else {
        text = &NewText(*nodes.Boss, 1, "");
        text->outline = true;
        if (heal) {
            text->scale = {1.3f, 1.3f};
            text->color = kGreen;
        } else {
            switch (Critical) {
                case 0: break;
                case 1: text->scale = {1.3f, 1.3f}; text->color = kRed; break;
                case 2: text->scale = {1.5f, 1.5f}; text->color = UI::点击伤害色; break;
                case 3: text->color = UI::点击伤害色; break;
                default: break;
            }
        }
    }
    text->position = {0, 0};
    if (revivedInPlace) {
        text->text = "原地复活";
        text->scale = {0.8f, 0.8f};
        text->color = kGreen;
    } else {
        text->text = help.ShowNum(amount) + EX;
    }
    // Must follow HeroFalls, or the bar would show zero for a hero who has just been revived.
    ShowHP(Target);
    // The revive text is animated even when an instant death passed -1.
    if (Critical >= 0 || revivedInPlace)
        AnimateDamageText(*text, Target);
    else
        text->Destroy();  // an instant death shows no number
}

// Takes over the node and destroys it when the rise ends, so a caller must not keep using it. Boss
// numbers are scattered sideways and downwards first and rise twice as far as hero numbers.
void War::AnimateDamageText(engine::Node& damageTxt, int32_t Target) {
    engine::Engine& e = engine;
    if (Target == 0) {
        engine::Random& scatter = e.PresentationRand();
        const float x = scatter.Range(-130.0f, 130.0f);
        damageTxt.position += Vec2{x, scatter.Range(-100.0f, 0.0f)};
    }
    damageTxt.alpha = 1;
    const float rise = Target == 0 ? 200.0f : 100.0f;
    engine::Node* node = &damageTxt;
    e.Tweens().Fade(damageTxt, 0, kTextSeconds).SetEase(engine::Ease::Linear);
    e.Tweens()
        .MoveY(damageTxt, damageTxt.position.y + rise, kTextSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([node] { node->Destroy(); });
}

// Colour 1 is green, 2 red and 3 yellow; other values keep the template colour. Area 1 starts 30
// above the hero's centre and area 3 starts 30 below, so two words shown together need not
// overlap.
void War::文字动画(int32_t Target, int32_t color, int32_t area, const std::string& Txt) {
    engine::Engine& e = engine;
    engine::Node& text = NewText(*nodes.HeroObject[static_cast<size_t>(Target)], 0.8f, Txt);
    switch (color) {
        case 1: text.color = kGreen; break;
        case 2: text.color = kRed; break;
        case 3: text.color = kYellow; break;
        default: break;
    }
    text.position = {0, area == 1 ? 30.0f : area == 3 ? -30.0f : 0.0f};
    // Its tweens are tied to the text, so destroying it stops them.
    const std::string id = "DamageTxt_" + std::to_string(text.InstanceId());
    engine::Node* node = &text;
    e.Tweens().MoveX(text, text.position.x + 100, kTextSeconds).SetEase(engine::Ease::OutQuad).SetId(id);
    e.Tweens().Fade(text, 0, kTextSeconds).SetEase(engine::Ease::Linear).SetId(id);
    e.Tweens().DelayedCall(kTextSeconds, [node] { node->Destroy(); }).SetId(id + "_destroy").SetLink(text);
}

}  // namespace tq
