#include "board/objects/chestisland/ChestIslandManager.h"

#include "core/Global.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"

void ChestIslandManager::OnEarnMana(int amount) {
    Global::DataMgr().UserBehaviourData()->EarnedManaStone(amount);
    if (!IsCompleted()) CheckAndUpdateState();
}
