/*
 * Gives board objects, their factories and the curve player bodies that do nothing. Commands
 * return at once and change no state; queries answer with an empty value, such as false, 0, a null
 * pointer or an empty handle. Arguments taken by value, callbacks among them, are dropped when the
 * call returns. No body calls another, so the order of calls makes no difference.
 */
#include "board/engine/ModuleCreatureFactory.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/merge/MergeResult.h"
#include "board/objects/skins/ObjectSkin.h"

// TODO(board): idle until they are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
void AbstractCampObject::SetX(float x) {}
void AbstractCampObject::SetY(float y) {}
void AbstractCampObject::SetPosition(Vec3 position) {}
void CampObjectBase::SetSpec(std::shared_ptr<ObjectSpec> spec) {}
void CampObjectBase::Initialize(std::shared_ptr<SCampObjectData> record) {}
// With false here and from IsMoveable, a caller that asks first leaves the object alone.
bool CampObjectBase::IsMergeable() const {
    return {};
}
bool CampObjectBase::IsMoveable() const {
    return {};
}
void CampObjectBase::SetStatuObject() {}
// Stays false after SetStatuObject too, because that stores nothing.
bool CampObjectBase::IsStatueObject() const {
    return {};
}
void CampObjectBase::UpdateSkinScale(float posY) {}
void CampObjectBase::UpdateShinkingScale(float scale, float posY) {}
void CampObjectBase::SetLookInverted() {}
// False tells the caller that no cell was taken. The origin is not read, so a null one gets the
// same answer.
bool CampObjectBase::TryAttachToActiveCampCellOnly(CampCell* origin, eAttachType type) {
    return {};
}
// This is the answer that sends LeaveSilhouette to its bubble.
bool CampObjectBase::TryForceAttachToCampCell(CampCell* origin, eAttachType type) {
    return {};
}
// The list is a copy, so the caller's own cells stay as they were.
bool CampObjectBase::TryAssignToCampCells(std::vector<CampCell*> cells, bool enableDiscorver) {
    return {};
}
void CampObjectBase::DetachFromCampCells() {}
void CampObjectBase::RefreshPosition() {}
Vec3 CampObjectBase::GetCenterPosition() const {
    return {};
}
bool CampObjectBase::IsRequiredHeal() const {
    return {};
}
void CampObjectBase::SetCellStatus(bool isDead, bool isLocked, bool enableDiscorver) {}
void CampObjectBase::OnCreated() {}
void CampObjectBase::OnSpawn() {}
void CampObjectBase::OnDespawn() {}
void CampObjectBase::OnMerged() {}
void CampObjectBase::OnSold() {}
void CampObjectBase::OnDiscard() {}
void CampObjectBase::OnInactiveTab() {}
// Emits nothing and tells no behaviour, so listeners on NotificationObjectEvt hear nothing through
// this body.
void CampObjectBase::OnObjectEvt(EVT_OBJECT evt) {}
// The record, the cells and the pool are left as they were, so the object is still in place after
// the call.
void CampObjectBase::Despawn() {}
void CampObjectBase::Release() {}
void CampObjectBase::ClearSelfData() {}
// Null is also what an object answers once its record has been taken, so a caller has to check for
// it in any case.
std::shared_ptr<SCampObjectData> CampObjectBase::TakeData() {
    return {};
}
std::shared_ptr<SCampObjectData> CampObjectBase::TryMakeBubbleDettachSelf() {
    return {};
}
void CampObjectBase::SpawnExtraRewardAfterDespawn(CampCell* origin) {}
void CampObjectBase::DespawnByConsume() {}
void CampObjectBase::DespawnByQuest() {}
void CampObjectBase::DespawnByEventQuest() {}
void CampObjectBase::DespawnByCCQuest(QuestType type) {}
bool CampObjectBase::HasCreationPackBehaviourForTap() const {
    return {};
}
bool CampObjectBase::HasChestConsumeBehaviour() const {
    return {};
}
// The count plays no part: 3 and 5 give the same empty result.
MergeResult CampObjectBase::GetMergetResult(int count) {
    return {};
}
int CampObjectBase::GetHarvestCount() const {
    return {};
}
// A time of 0 must not be used as a divisor, for instance to work out progress.
float CampObjectBase::HarvestTime() const {
    return {};
}
void CampObjectBase::AssignHarvestCreature(Handle<RoruzeBase> creature) {}
void CampObjectBase::ReleaseHarvestCreature(const Handle<RoruzeBase>& creature) {}
// An empty handle means that nothing was harvested; test it before use.
Handle<CampObjectBase> CampObjectBase::TryGetHarvestedItem() {
    return {};
}
bool CampObjectBase::IsHarvestable() const {
    return {};
}
bool CampObjectBase::IsHarvestableForDrag() const {
    return {};
}
void CampObjectBase::OnHarvestFinish() {}
// Answers 0 even right after SetRemainSpawnCount(5), since the setter keeps nothing.
int CampObjectBase::RemainSpawnCount() const {
    return {};
}
void CampObjectBase::SetRemainSpawnCount(int count) {}
void CampObjectBase::SetConsumeCount(int count) {}
void CampObjectBase::DecreaseConsumeCount() {}
// Independent of the consume count: neither setting it to 0 nor decreasing it turns this to true.
bool CampObjectBase::IsConsumed() const {
    return {};
}
int CampObjectBase::RemainCreationPackItemCount() const {
    return {};
}
// Remains false after SetQuestBehaviourClear, and so does the variant that takes a quest type.
bool CampObjectBase::IsQuestBehaviourReadyToClear() const {
    return {};
}
bool CampObjectBase::IsQuestBehaviourReadyToClearWithQuestType(QuestType type) const {
    return {};
}
void CampObjectBase::SetQuestBehaviourClear() {}
void CampObjectBase::SetChargePause() {}
// SetChargePause leaves no trace, so this reads false before and after it.
bool CampObjectBase::GetChargePause() const {
    return {};
}
bool CampObjectBase::HasSingleTapAction() const {
    return {};
}
bool CampObjectBase::PlaySingleTabAction() {
    return {};
}
void CampObjectBase::OnCreationPackTap() {}
void CampObjectBase::OnConsume(bool isAd) {}
void CampObjectBase::OnConsumeResult(bool isSuccess) {}
void CampObjectBase::OnChargeTap() {}
void CampObjectBase::OnChargeTapResult(bool isSuccess) {}
void CampObjectBase::OnSelect() {}
void CampObjectBase::OnDeselect() {}
void CampObjectBase::UnselectObject() {}
void CampObjectBase::ShowForgottenStatueSelectedHighlight() {}
void CampObjectBase::HideForgottenStatueSelectedHighlight() {}
void CampObjectBase::Sell() {}
void CampObjectBase::Trash() {}
// The empty handle agrees with IsArrowGuideShown, which reports no arrow.
Handle<SceneObject> CampObjectBase::ShowArrowGuid() {
    return {};
}
void CampObjectBase::HideArrowGuide() {}
bool CampObjectBase::IsArrowGuideShown() const {
    return {};
}
void CampObjectBase::ShowDoubleTabGuideGuid(int count) {}
void CampObjectBase::HideDoubleTabGuide() {}
bool CampObjectBase::IsDoubleTabGuideShown() const {
    return {};
}
void CampObjectBase::DeductDoubleTabCount() {}
void CampObjectBase::CheckDiscover() {}
// onComplete is dropped without being called, so nothing that waits for the arrival goes on.
void CampObjectBase::SetMoveTo(Vec3 displayPos, Callback<CampObjectBase&> onComplete) {}
void CampObjectBase::ReturnToCampCell() {}
void CampObjectBase::PullABit(Vec3 target) {}
void CampObjectBase::CancelPull() {}
void CampObjectBase::SetMergeTo(Vec3 displayPos, bool isLumoraMerge) {}
void CampObjectBase::PlayGenerate() {}
void CampObjectBase::Reveal() {}
void CampObjectBase::Hide() {}
void CampObjectBase::DoSelectTween() {}
void CampObjectBase::DoSpawnBehaviourTween() {}
// The callback is not run, so a step chained to the end of the tween, such as a despawn, does not
// start from here.
void CampObjectBase::DoConsumeTween(Callback<> onFinished) {}
void CampObjectBase::DoSoldTween(Callback<> onFinished) {}
void CampObjectBase::DoCurveScaling(const Curve& curve, Callback<> onFinished) {}
void CampObjectBase::DoCurveScaling(const Curve& curveX, const Curve& curveY, Callback<> onFinished) {}
// onFinished hears neither true nor false, so a waiting caller can tell neither arrival nor
// cancelling.
void CampObjectBase::DoCurveMoving(Vec3 worldTarget, const Curve& curve, Callback<bool> onFinished) {}
void CampObjectBase::DoCurveDirectionMoving(Vec3 direction, const Curve& curve, Callback<bool> onFinished) {}
void CampObjectBase::ShowFXEffectByName(const std::string& name, float duration) {}
void CampObjectBase::ShowNewObjectEffect() {}
void CampObjectBase::ShowDoubleTabEffect() {}
void CampObjectBase::ShowTabHarvestEffect() {}
void CampObjectBase::HideTabHarvestEffect() {}
void CampObjectBase::ShowSpitChargeEffect() {}
void CampObjectBase::ShowChargedEffect() {}
void CampObjectBase::HideChargedEffect() {}
void CampObjectBase::DestroyFX() {}
void CampObjectBase::Bind() {}
void CampObjectBase::OnRecycle() {}
// Callers have to test the handle before using the object, as LeaveSilhouette does.
Handle<CampObjectBase> ModuleObjectFactory::Make(int objectID, int fixedChestContents, int fixedQuestID, int targetID) {
    return {};
}
// The shared pointer is given up on return and the record itself is not changed.
Handle<CampObjectBase> ModuleObjectFactory::Load(std::shared_ptr<SCampObjectData> record) {
    return {};
}
void ModuleObjectFactory::Despawn(CampObjectBase& object) {}
Handle<CampObjectBase> ModuleObjectFactory::CreateInventoryIsland() {
    return {};
}
Handle<CampObjectBase> ModuleObjectFactory::CreateChestIsland() {
    return {};
}
// The level is 0 for any chain, and the same goes for the lookup by chain type.
int ModuleObjectFactory::GetMaxPossessLevelByChain(int chainID) const {
    return {};
}
int ModuleObjectFactory::GetMaxPossessLevelByChainType(eChainType type) const {
    return {};
}
void ModuleObjectFactory::CheckWeiredObjects() {}
Handle<SceneObject> ModuleObjectFactory::ObjectParent() {
    return {};
}
void ModuleObjectFactory::Init() {}
void ModuleObjectFactory::Release() {}
// The empty handle is the same with or without a record.
Handle<RoruzeBase> ModuleCreatureFactory::CreateCreature(int creatureID, std::shared_ptr<SCreatureData> record,
                                                         bool enableDiscover) {
    return {};
}
Handle<RoruzeBase> ModuleCreatureFactory::TryGetPooledCreature(int creatureID) {
    return {};
}
void ModuleCreatureFactory::Despawn(RoruzeBase& creature) {}
void ModuleCreatureFactory::Init() {}
// Cancel() comes down to this call, so with this body it stops no routine and runs no callback.
void CurvePlayer::Finish(bool) {}
// Takes a reference and keeps nothing, so the behaviour's ownership does not change.
void CampObjectBase::Adopt(ObjectBehaviour&) {}
