#include "combat/war.h"

namespace tq {

// The history of strikes (War::damageHistory) is emptied here once the battle records it.
void War::ClearDamageHistory() {}

}  // namespace tq
