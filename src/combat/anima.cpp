// The battle's effect kinds. Positions are offsets from the battle area's centre (x towards the
// heroes, y upwards); W and H are the area's size.
#include "combat/anima.h"

#include <cmath>

#include "combat/anima_table.h"
#include "combat/war.h"
#include "engine/engine.h"

namespace tq {

namespace {

// Draws the pictures that fly, fall or flash over the battle area when an attack lands.
// BossATKAnima turns a picture ID into an effect kind and calls one of the spawners. A spawner
// hands Instances a function that adds one node to WarArea, gives it random placement and starts
// its tweens, and the last tween or a timer destroys the node again. Nothing here changes the
// battle's figures, and the random numbers come from PresentationRand, not from the Rand that the
// skill rolls use.
constexpr float W = BattleNodes::kWidth;
constexpr float H = BattleNodes::kHeight;
// Authored: the native size of an effect picture (the pictures themselves are placeholders).
constexpr Vec2 kEffectSize{100, 100};
constexpr float kLightningHeight = 200;  // the lightning picture counts as 200 units tall
constexpr double kInstanceDelay = 0.1;
constexpr double kSineInstanceDelay = 0.12;
// Authored: how many pictures the music and sweets attacks pick from.
constexpr int kSineVariants = 4;

// Holds only references, so the spawners can copy it into their lambdas: a delayed instance runs
// after the spawner has returned and its local Context is gone. The engine and the War must
// therefore outlive the instances still waiting.
struct Context {
    engine::Engine& e;
    engine::Random& r;
    War& war;
    // Turns an effect's authored length into the one to play. The gaps between instances do not
    // pass through it.
    double Buff(double seconds) const { return war.BuffTime(seconds); }
};

Context Of(Anima& a) { return {a.engine, a.engine.PresentationRand(), a.war}; }

// The node belongs to WarArea and does not remove itself; the caller must arrange for its
// destruction, or it stays on screen.
engine::Node& NewEffect(Context& c, const std::string& picture, int index = -1) {
    engine::Node& n = c.war.nodes.WarArea->AddChild("AnimaEffect");
    n.picture = {picture, index};
    n.size = kEffectSize;
    return n;
}

// Destroys the node once `seconds` have passed, stopping its tweens with it.
void DestroyAfter(Context& c, engine::Node& n, double seconds) {
    engine::Node* node = &n;
    c.e.Tweens().DelayedCall(seconds, [node] { node->Destroy(); }).SetLink(n);
}

// Runs make(i) for each instance i after i x delay seconds of real time.
template <class Make>
void Instances(Context& c, int32_t count, double delay, Make make) {
    for (int32_t i = 0; i < count; ++i) {
        // The first instance is made within the call, so an effect shows at once; with three at
        // 0.1 seconds the others follow at 0.1 and 0.2. A count of 0 or less makes nothing.
        if (i == 0) {
            make(i);
            continue;
        }
        // The delayed call keeps its own copy of make, since the caller's is gone by then.
        c.e.Tweens().DelayedCall(i * delay, [make, i]() mutable { make(i); }).SetUnscaled();
    }
}

}  // namespace

// The count is the number of instances, except that poison shows twice as many. An ID that maps to
// None draws nothing.
void Anima::BossATKAnima(int32_t IMGID, int32_t count) {
    switch (AttackEffectOf(IMGID)) {
        case AttackEffect::HitL: 打击效果("HitImgL", count); break;
        case AttackEffect::Hit: 打击效果("HitImg", count); break;
        case AttackEffect::Claw: 劈砍特效("ClawSprite", count); break;
        case AttackEffect::Sword: 劈砍特效("SlashSprite", count); break;
        case AttackEffect::Lightning: 闪电劈落("LightningImg", count); break;
        case AttackEffect::Poison: 毒气泡("PoisonBubbleImg", count); break;
        // The numbers are the flight time in seconds, the smallest and largest scale, and the mode
        // of rotation: 1 points the picture along its path, 2 gives it a random angle, and 3
        // leaves it upright.
        case AttackEffect::DarkFireball: 斜线投射物("DarkFireballSprite", count, 0.8, 0.3f, 0.6f, 1); break;
        case AttackEffect::Fireball: 斜线投射物("FireballSprite", count, 0.8, 0.3f, 0.6f, 1); break;
        case AttackEffect::Rock: 斜线投射物("Rock", count, 0.8, 0.3f, 0.6f, 2); break;
        case AttackEffect::Cyclone: 斜线投射物("CycloneSprite", count, 0.8, 0.3f, 0.6f, 3); break;
        case AttackEffect::Bubble: 斜线投射物("BubbleSprite", count, 1.0, 0.3f, 0.8f, 2); break;
        case AttackEffect::LeafBlade: 斜线投射物("LeafBlade", count, 0.6, 0.3f, 0.7f, 1); break;
        case AttackEffect::Snow: 水平漂浮物("SnowImg", count, 0.3f, 1.0f); break;
        case AttackEffect::Star: 水平漂浮物("StarImg", count, 0.4f, 1.0f); break;
        case AttackEffect::Sakura: 水平漂浮物("SakuraImg", count, 0.3f, 0.6f); break;
        case AttackEffect::Music:
        case AttackEffect::Sweets: {
            const char* list = AttackEffectOf(IMGID) == AttackEffect::Music ? "MusicATKImg" : "SweetATKImg";
            std::vector<std::string> pictures;
            // Builds the names "MusicATKImg/0" to "MusicATKImg/3", or the same for the sweets;
            // each instance later picks one of the four.
            for (int k = 0; k < kSineVariants; ++k) pictures.push_back(std::string(list) + "/" + std::to_string(k));
            正弦漂浮物(pictures, count);
            break;
        }
        case AttackEffect::None: break;
    }
}

void Anima::PlayFreezeWave() { PlayRotationAnima("FreezeWave"); }

// Grows one picture from nothing to 3.5 times its 300 units, 1050 across, while it makes half a
// turn and fades. The three tweens share one length, so destroying the node when the fade
// completes cuts none of them short. This length does not go through Buff.
void Anima::PlayRotationAnima(const std::string& Img) {
    Context c = Of(*this);
    engine::Node& n = NewEffect(c, Img);
    n.size = {300, 300};
    n.scale = {0, 0};
    constexpr double kSeconds = 1.2;
    c.e.Tweens().Scale(n, 3.5f, kSeconds).SetEase(engine::Ease::OutCubic);
    c.e.Tweens().Rotate(n, 180, kSeconds);
    engine::Node* node = &n;
    c.e.Tweens().Fade(n, 0, kSeconds).OnComplete([node] { node->Destroy(); });
}

void Anima::打击效果(const std::string& HitImg, int32_t count) {
    Context c = Of(*this);
    Instances(c, count, kInstanceDelay, [c, HitImg](int32_t) mutable {
        engine::Node& n = NewEffect(c, HitImg);
        // From the centre to the right edge, the heroes' half, and within the middle 70% of the
        // height.
        n.position = {c.r.Range(0.0f, W / 2), c.r.Range(-0.35f * H, 0.35f * H)};
        const float s = c.r.Range(0.5f, 0.8f);
        n.rotation = c.r.Range(0.0f, 360.0f);
        n.scale = {0, 0};
        c.e.Tweens().Scale(n, s, 0.06).SetEase(engine::Ease::OutBack);
        // The pop-in has a fixed 0.06 seconds, while the time the picture stays is scaled by Buff.
        DestroyAfter(c, n, c.Buff(0.4));
    });
}

// Wipes the slash in from one side by raising its fill from 0 to 1, with a quick pop to its random
// scale.
void Anima::劈砍特效(const std::string& SlashImg, int32_t count) {
    Context c = Of(*this);
    Instances(c, count, kInstanceDelay, [c, SlashImg](int32_t) mutable {
        engine::Node& n = NewEffect(c, SlashImg);
        n.fillMode = engine::FillMode::Horizontal;
        n.fill = 0;
        n.position = {c.r.Range(0.25f * W, 0.45f * W), c.r.Range(-0.35f * H, 0.35f * H)};
        const float s = c.r.Range(0.6f, 1.0f);
        n.rotation = c.r.Range(-45.0f, 45.0f);
        n.scale = {0, 0};
        const double draw = c.Buff(0.15);
        engine::Node* node = &n;
        // The tween writes through a raw pointer, so it is linked to the node and stops when the
        // node is destroyed.
        c.e.Tweens().Value(0, 1, draw, [node](float f) { node->fill = f; }).SetEase(engine::Ease::Linear).SetLink(n);
        c.e.Tweens().Scale(n, s, 0.05).SetEase(engine::Ease::OutBack);
        // The finished slash stands as long as it took to draw: a draw time of 0.15 removes it at
        // 0.3.
        DestroyAfter(c, n, 2 * draw);
    });
}

// Hangs the bolt from the area's top edge and reveals it by its vertical fill. Pivot, size and
// scale belong together: the pivot keeps the top in place while the scale stretches the bolt down
// to the chosen bottom.
void Anima::闪电劈落(const std::string& LightningImg, int32_t count) {
    Context c = Of(*this);
    Instances(c, count, kInstanceDelay, [c, LightningImg](int32_t) mutable {
        engine::Node& n = NewEffect(c, LightningImg);
        n.size = {kEffectSize.x, kLightningHeight};
        n.pivot = {0.5f, 1};  // the top centre stands at the position
        n.fillMode = engine::FillMode::Vertical;
        n.fill = 0;
        n.position = {c.r.Range(0.05f * W, 0.45f * W), H / 2};
        const float bottom = c.r.Range(-0.45f * H, -0.1f * H);
        // With H at 400 and the bottom at -100, the bolt must be 300 tall, so the scale is 300 /
        // 200 = 1.5. The divisor has to match the height set in size above.
        n.scale = {1, (H / 2 - bottom) / kLightningHeight};
        const double draw = c.Buff(0.15);
        engine::Node* node = &n;
        c.e.Tweens().Value(0, 1, draw, [node](float f) { node->fill = f; }).SetEase(engine::Ease::Linear).SetLink(n);
        DestroyAfter(c, n, 2 * draw);
    });
}

// Lets bubbles rise from near the bottom edge while they sway sideways and fade out.
void Anima::毒气泡(const std::string& PoisonBubbleImg, int32_t count) {
    Context c = Of(*this);
    Instances(c, 2 * count, kInstanceDelay, [c, PoisonBubbleImg](int32_t) mutable {
        engine::Node& n = NewEffect(c, PoisonBubbleImg);
        const double duration = c.Buff(1.2);
        n.alpha = 0.75f;
        const float x0 = c.r.Range(0.0f, 0.45f * W);
        n.position = {x0, -0.45f * H};
        const float s = c.r.Range(0.6f, 1.1f);
        n.scale = {s, s};
        c.e.Tweens().MoveY(n, c.r.Range(0.05f * H, 0.35f * H), duration).SetEase(engine::Ease::OutQuad);
        // Six legs of 0.4 durations would last 2.4 durations, so the sway is still going when the
        // fade ends and destroys the node; with 1.2 seconds a leg takes 0.48.
        c.e.Tweens()
            .MoveX(n, x0 + c.r.Range(-20.0f, 20.0f), 0.4 * duration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(6, engine::LoopType::Yoyo);
        engine::Node* node = &n;
        c.e.Tweens().Fade(n, 0, duration).OnComplete([node] { node->Destroy(); });
    });
}

// Sends a picture in a straight line from the left edge to the right, with start and end heights
// drawn separately. Mode touches only the rotation of the flight node.
void Anima::斜线投射物(const std::string& Img, int32_t count, double duration, float SizeMin, float SizeMax,
                  int32_t Mode) {
    Context c = Of(*this);
    Instances(c, count, kInstanceDelay, [c, Img, duration, SizeMin, SizeMax, Mode](int32_t) mutable {
        const double d = c.Buff(duration);
        // The flight moves this node; the picture's own bob, pulse and fade run on a child.
        engine::Node& flight = c.war.nodes.WarArea->AddChild("AnimaProjectile");
        engine::Node& n = flight.AddChild("AnimaEffect");
        n.picture = {Img, -1};
        n.size = kEffectSize;
        const float s = c.r.Range(SizeMin, SizeMax);
        n.scale = {s, s};
        const float y0 = c.r.Range(-0.4f * H, 0.4f * H), y1 = c.r.Range(-0.4f * H, 0.4f * H);
        flight.position = {-W / 2, y0};
        // The path spans the full W sideways, so this is its slope, turned from radians into
        // degrees: a climb as large as W gives 45.
        if (Mode == 1) flight.rotation = std::atan2(y1 - y0, W) * 57.29578f;
        if (Mode == 2) flight.rotation = c.r.Range(0.0f, 360.0f);
        engine::TweenManager& t = c.e.Tweens();
        // The loops below add up to 2 or 2.4 times d, longer than the flight, so the picture keeps
        // moving until it is removed. Rock and LeafBlade match no branch and fly without bob,
        // pulse or fade.
        if (Img == "FireballSprite" || Img == "DarkFireballSprite") {
            t.Scale(n, 1.15f * s, 0.1 * d).SetEase(engine::Ease::InOutSine).SetLoops(20, engine::LoopType::Yoyo);
            t.MoveY(n, c.r.Range(-10.0f, 10.0f), 0.4 * d).SetEase(engine::Ease::InOutSine).SetLoops(6, engine::LoopType::Yoyo);
            t.Fade(n, 0.1f, d).SetEase(engine::Ease::InQuad);
        } else if (Img == "BubbleSprite") {
            n.alpha = 0.65f;
            t.MoveY(n, c.r.Range(10.0f, 25.0f), 0.6 * d).SetEase(engine::Ease::InOutSine).SetLoops(4, engine::LoopType::Yoyo);
            t.Scale(n, 1.2f * s, 0.5 * d).SetEase(engine::Ease::InOutSine).SetLoops(4, engine::LoopType::Yoyo);
            t.Fade(n, 0.1f, d).SetEase(engine::Ease::InQuad);
        } else if (Img == "CycloneSprite") {
            n.alpha = 0.9f;
            t.MoveY(n, c.r.Range(10.0f, 25.0f), 0.5 * d).SetEase(engine::Ease::InOutSine).SetLoops(4, engine::LoopType::Yoyo);
            t.Scale(n, 1.25f * s, 0.4 * d).SetEase(engine::Ease::InOutSine).SetLoops(6, engine::LoopType::Yoyo);
            t.Fade(n, 0.1f, d).SetEase(engine::Ease::OutQuad);
        }
        engine::Node* node = &flight;
        // The arrival ends the effect: the flight node is destroyed together with the picture
        // under it. The fades above stop at 0.1, so they are not what removes it.
        t.Move(flight, {W / 2, y1}, d).SetEase(engine::Ease::Linear).OnComplete([node] { node->Destroy(); });
    });
}

// Drifts level across the area, starting and ending 50 units outside it so that the picture does
// not pop up at the edge, and turns by 30 degrees on the way.
void Anima::水平漂浮物(const std::string& Img, int32_t count, float SizeMin, float SizeMax) {
    Context c = Of(*this);
    Instances(c, count, kInstanceDelay, [c, Img, SizeMin, SizeMax](int32_t) mutable {
        engine::Node& n = NewEffect(c, Img);
        const double duration = c.Buff(1);
        const float s = c.r.Range(SizeMin, SizeMax);
        n.scale = {s, s};
        n.position = {-W / 2 - 50, c.r.Range(-0.4f * H, 0.4f * H)};
        n.rotation = c.r.Range(0.0f, 360.0f);
        c.e.Tweens().MoveX(n, W / 2 + 50, duration).SetEase(engine::Ease::Linear);
        c.e.Tweens().Rotate(n, n.rotation + 30, duration);
        engine::Node* node = &n;
        // InQuad keeps the picture clear for most of the way: halfway through, only a quarter of
        // the fade is done. Move, turn and fade end together, so the fade can remove the node.
        c.e.Tweens().Fade(n, 0, duration).SetEase(engine::Ease::InQuad).OnComplete([node] { node->Destroy(); });
    });
}

// Carries pictures from left to right along a sine wave. The list is copied into the lambda
// because the caller's vector is gone when later instances run; an empty list draws nothing.
void Anima::正弦漂浮物(const std::vector<std::string>& Img, int32_t count) {
    Context c = Of(*this);
    Instances(c, count, kSineInstanceDelay, [c, Img](int32_t) mutable {
        if (Img.empty()) return;
        // The integer Range leaves out its upper bound, so the size itself is never used as an
        // index.
        const std::string& picture = Img[static_cast<size_t>(c.r.Range(0, static_cast<int>(Img.size())))];
        engine::Node& n = NewEffect(c, picture);
        const double duration = c.Buff(1);
        const float s = c.r.Range(0.4f, 0.8f);
        n.scale = {s, s};
        const float start = -W / 2 - 40, end = W / 2 + 40;
        const float base = c.r.Range(-0.25f * H, 0.25f * H);
        // Amplitude is in units, frequency in waves per crossing: at 1.5 the picture goes through
        // one and a half waves.
        const float amplitude = c.r.Range(15.0f, 60.0f), frequency = c.r.Range(0.8f, 1.5f);
        n.position = {start, base};
        engine::Node* node = &n;
        c.e.Tweens()
            .Value(0, 1, duration,
                   [node, start, end, base, amplitude, frequency](float p) {
                       p = std::clamp(p, 0.0f, 1.0f);
                       // Both coordinates follow from p alone. At p = 0 the sine is 0, which
                       // matches the starting position set above, so there is no jump; at
                       // frequency 1 the picture is a full amplitude above base at p = 0.25 and as
                       // far below it at 0.75.
                       node->position = {start + p * (end - start),
                                         base + amplitude * std::sin(2 * 3.14159265f * frequency * p)};
                   })
            .SetEase(engine::Ease::Linear)
            .SetLink(n)
            .OnComplete([node] { node->Destroy(); });
    });
}

}  // namespace tq
