/*
 * Maps a policy name to a newly built player, giving each the same stall limit; an unknown name
 * yields null.
 */
#include "autoplay.h"

namespace tq::sim {

std::unique_ptr<Policy> MakePolicy(std::string_view name, double resetAfterStall) {
    if (name == "simple") return std::make_unique<Autoplay>(resetAfterStall);
    if (name == "whole") return std::make_unique<WholeGame>(resetAfterStall);
    if (name == "idle") return std::make_unique<IdlePlayer>(resetAfterStall);
    return nullptr;
}

}  // namespace tq::sim
