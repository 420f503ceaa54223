#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/registry.h"
#include "engine/node.h"

namespace tq {

class War;

// The battle's effects: the picture a boss attack plays, chosen by the boss's picture, and the
// freeze wave. Every instance is a node of the battle area that its own tweens move and then
// destroy; nothing of the battle's rules depends on them. Their random draws come from the
// engine's presentation generator.
class Anima {
public:
    Anima(engine::Engine& engine, War& war) : engine(engine), war(war) {}
    engine::Engine& engine;
    War& war;  // its battle area holds the effects; their motion follows its time buff

    // The attack effect of boss picture IMGID with `count` instances (the attack's range).
    void BossATKAnima(int32_t IMGID, int32_t count);
    void PlayFreezeWave();
    void PlayRotationAnima(const std::string& Img);

    // The effect kinds; each plays `count` instances, instance i after i x 0.1 s of real time.
    void 打击效果(const std::string& HitImg, int32_t count);
    void 劈砍特效(const std::string& SlashImg, int32_t count);
    void 闪电劈落(const std::string& LightningImg, int32_t count);
    void 毒气泡(const std::string& PoisonBubbleImg, int32_t count);
    void 斜线投射物(const std::string& Img, int32_t count, double duration, float SizeMin, float SizeMax,
                int32_t Mode);
    void 水平漂浮物(const std::string& Img, int32_t count, float SizeMin, float SizeMax);
    void 正弦漂浮物(const std::vector<std::string>& Img, int32_t count);
};

}  // namespace tq
