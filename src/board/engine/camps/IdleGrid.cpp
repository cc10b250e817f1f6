// TODO(board/grid)
#include "board/engine/CampEngine.h"
#include "board/engine/CampUtility.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/CreatureCampRepair.h"
#include "board/engine/camps/EventCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/engine/cells/EffGridColoring.h"
#include "board/engine/cells/GridHighlight.h"
#include "board/engine/cells/TileMono.h"
#pragma clang diagnostic ignored "-Wunused-parameter"
// Sets up no state, so GetCamp below answers the same before and after this call, and Init and
// Release may come in whichever order.
auto ModuleCampManager::Init() -> void {}
auto ModuleCampManager::Release() -> void {}
// The empty braces make a null pointer here, so a caller has to test the camp before it reads
// cells from it.
auto ModuleCampManager::GetCamp() const -> CampBase* {
    return {};
}
auto ModuleCampManager::OnTotalCreaturePowerChanged() -> void {}
// For a bool the empty braces mean false, the answer for an area that was not newly opened.
// Neither argument is read, so area 0 and area 7 get the same answer and nothing is recorded for
// either.
auto ModuleCampManager::OpenCampArea(int areaID, int snowflakeCount) -> bool {
    return {};
}
auto ModuleCampManager::OpenEventCampArea(int areaID, const std::string& unlockType, int posX, int posY, int questID,
                                          int objectID) -> bool {
    return {};
}
// Neither the position nor the two IDs are looked at, so no value of them is out of range here.
auto ModuleCampManager::ActivateGoalArea(int areaID, const std::string& unlockType, int posX, int posY, int questID,
                                         int objectID) -> bool {
    return {};
}
auto ModuleCampManager::OpenPremiumLand(int areaID) -> bool {
    return {};
}
auto ModuleCampManager::ActivatePremiumLnadGoalArea(int areaID) -> bool {
    return {};
}
auto ModuleCampManager::IncreaseIdleHandlingCount() -> void {}
auto ModuleCampManager::DecreaseIdleHandlingCount() -> void {}
auto ModuleCampManager::ShowUserIdle() -> void {}
// The list comes by const reference and is not walked: an empty one, or one with empty handles in
// it, is as good as a full one.
auto ModuleCampManager::GatherObject(const std::vector<Handle<CampObjectBase>>& target) -> void {}
auto ModuleCampManager::InitMain() -> void {}
auto ModuleCampManager::LoadMainCampCells() -> void {}
auto ModuleCampManager::LoadMainCampObjects() -> void {}
auto ModuleCampManager::LoadMainCampCreatures() -> void {}
auto ModuleCampManager::LoadMainCampMission() -> void {}
// The record is neither read nor kept, so a null pointer is accepted and the caller's share of it
// stays as it was.
auto ModuleCampManager::LoadAutoMission(const std::shared_ptr<CampMissionData>& record) -> bool {
    return {};
}
auto ModuleCampManager::LoadMission(bool isBonusMission, const std::shared_ptr<CampMissionData>& record) -> bool {
    return {};
}
auto ModuleCampManager::InitEvent() -> void {}
auto ModuleCampManager::LoadEventCampCells() -> void {}
auto ModuleCampManager::LoadEventCampCreatures() -> void {}
auto ModuleCampManager::TryOpenInitialArea() -> void {}
auto ModuleCampManager::TryUnlockGoalArea() -> void {}
auto ModuleCampManager::InitSubCreatureCamp() -> void {}
auto ModuleCampManager::LoadCreatureCampData() -> void {}
auto ModuleCampManager::InitPremiumAreas() -> void {}
auto ModuleCampManager::ReleaseCamp() -> void {}
// The exception is neither reported nor thrown again; control goes straight back to the caller.
auto ModuleCampManager::ReportFailedRelease(const std::exception& error) const -> void {}
// This check and the three after it take the camp by reference yet leave it unchanged, so their
// order among themselves makes no difference.
auto CreatureCampRepair::CheckWrongPosForgottenStatue(CreatureCamp& camp) -> void {}
auto CreatureCampRepair::CheckWrongPosSilhouette(CreatureCamp& camp) -> void {}
auto CreatureCampRepair::CheckWrongPosCreatureStatue(CreatureCamp& camp) -> void {}
auto CreatureCampRepair::CheckWrongQuestForgottenStatue(CreatureCamp& camp) -> void {}
auto CreatureCampRepair::DoLandPatch(const std::string& key, int currentVersion) -> void {}
// The seconds are not stored: after a call with 90, both getters below still answer 0.
auto CampUtility::SetNextMissionOpenTime(double seconds) -> void {}
auto CampUtility::GetRemainedTimeForNextMissionOpen() -> int {
    return {};
}
auto CampUtility::GetRemainedTimeForNextMissionOpenMinutes() -> int {
    return {};
}
// Gives an empty string rather than "0", so text built around it has a gap where the time would
// stand.
auto CampUtility::GetTargetTickInStr(double seconds) -> std::string {
    return {};
}
// The text is not parsed, so malformed or empty ticks give 0 just as well-formed ones do, and
// nothing is thrown.
auto CampUtility::GetRemainedSecondForProvidedTick(std::string_view ticks) -> int {
    return {};
}
// Answers with a default handle, as the other methods here that return one do; no object is made
// for it to refer to.
auto CampEngine::MakeAndDropFromShopBubblingGuranteed(int objectID, eAttachType attachType) -> Handle<CampObjectBase> {
    return {};
}
auto CampEngine::MakeAndDropToCameraPositionFromShopBubblingGuranteed(int objectID, eAttachType attachType)
    -> Handle<CampObjectBase> {
    return {};
}
auto CampEngine::MakeAndDropHouseWithPriorityDisplacement(int objectID, eAttachType attachType)
    -> Handle<CampObjectBase> {
    return {};
}
// The result is a default DroppedItems whatever the count, be it 5, 0 or negative.
auto CampEngine::MakeAndDropShopItemBubblingGuranteed(int objectID, int count, eAttachType attachType) -> DroppedItems {
    return {};
}
// The origin is not dereferenced, so null may be passed for it.
auto CampEngine::MakeAndLocateItem(int objectID, int count, CampCell* origin, eAttachType attachType, int fixedQuestID)
    -> Handle<CampObjectBase> {
    return {};
}
auto CampEngine::TrySpawnAndMoveObjectToNearCellBubblingGuranteed(CampCell* origin, int objectID,
                                                                  eAttachType attachType) -> bool {
    return {};
}
auto CampEngine::TrySpawnAndMoveObjectToTargetCellBubblingGuranteed(CampCell* origin, CampCell* cell, int objectID,
                                                                    eAttachType attachType) -> bool {
    return {};
}
auto CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(CampCell* cell, int objectID, eAttachType attachType)
    -> Handle<CampObjectBase> {
    return {};
}
auto CampEngine::TrySpawnAndForceSetObjectToTargetCellBubblingGuranteed(CampCell* cell, int objectID,
                                                                        eAttachType attachType)
    -> Handle<CampObjectBase> {
    return {};
}
// The object comes by reference and is not changed: it stays on the cell it had, and false tells
// the caller so.
auto CampEngine::TrySetObjectToCellBubblingGuranteed(CampObjectBase& object, CampCell* cell, eAttachType attachType)
    -> bool {
    return {};
}
auto CampEngine::TryForceSetObjectToCellBubblingGuranteed(CampObjectBase& object, CampCell* cell,
                                                          eAttachType attachType) -> bool {
    return {};
}
auto CampEngine::TryObjectMoveToTargetCellBubblingGuranteed(CampObjectBase& object, CampCell* origin, CampCell* cell,
                                                            eAttachType attachType) -> bool {
    return {};
}
auto CampEngine::TryDropObjectToNearCellNotBubbling(Vec3 dropPosition, CampObjectBase& object, eAttachType attachType)
    -> bool {
    return {};
}
auto CampEngine::FindLowestLevelObjectInChain(int chainID) -> Handle<CampObjectBase> {
    return {};
}
// Shares its name with the overload further down; the argument list picks between them, three
// plain values here and a ready list there.
auto CampEngine::GetCampObjects(int chainID, int level, bool filterDeadCell) -> Objects {
    return {};
}
auto CampEngine::GetCampObjectsFromChainType(eChainType chainType, int level, bool filterDeadCell) -> Objects {
    return {};
}
// The list is taken by value and dropped on return, so even a list of three objects comes back as
// an empty one, while the caller's own copy is unaffected.
auto CampEngine::GetCampObjects(Objects objects) -> Objects {
    return {};
}
// False whether the list is empty or names many IDs, since it is not searched.
auto CampEngine::HasCampObject(const std::vector<int>& objectIDs) -> bool {
    return {};
}
ModuleCampManager::ModuleCampManager() = default;
// Defaulted in a file that includes the camp classes: a unique_ptr needs the complete type of what
// it deletes.
ModuleCampManager::~ModuleCampManager() = default;
