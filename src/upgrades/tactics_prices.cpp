/*
 * Answers each tree's cost query by passing the game record and item id to its price function.
 */
#include "upgrades/tactics.h"
#include "upgrades/tree_prices.h"

namespace tq {

double Tactics::YabouLvUpCost(int32_t ID) const { return YabouPrice(gameData, ID); }
double Tactics::RoadLvUpCost(int32_t ID) const { return RoadPrice(gameData, ID); }
double Tactics::LeaderLvUpCost(int32_t ID) const { return LeaderPrice(gameData, ID); }

}  // namespace tq
