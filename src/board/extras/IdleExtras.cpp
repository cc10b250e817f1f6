// TODO(board/extras): idle bodies.
#include "board/extras/floating/FloatingHighlight.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#pragma clang diagnostic ignored "-Wunused-parameter"
// Gives the floating things' manager and the things themselves bodies that leave all state as it
// was. A void method returns at once, and the others hand back an empty value: a null handle or
// pointer, false, zero or an empty list. No data passes from one method to another, so the order
// of calls makes no difference, and a caller has to be ready for the empty answer each time.
auto ModuleFloatingObjectManager::Init() -> void {}
auto ModuleFloatingObjectManager::PostInit() -> void {}
auto ModuleFloatingObjectManager::OnModuleUpdate(float dt) -> void {}
auto ModuleFloatingObjectManager::Release() -> void {}
auto ModuleFloatingObjectManager::Destroy() -> void {}
// The record comes by value, so this call's share in it ends on return and nothing here holds on
// to it.
auto ModuleFloatingObjectManager::CreateFloatingObj(std::shared_ptr<SFloatingData> data, bool isTutorial)
    -> Handle<FloatingObj> {
    return {};
}
auto ModuleFloatingObjectManager::AddObject(eFloatingObjType type, Vec3 spawnPos,
                                            const std::optional<SFloatingData::Objects>& objectDatas, bool isTutorial)
    -> Handle<FloatingObj> {
    return {};
}
auto ModuleFloatingObjectManager::RemoveFloatingObject(FloatingObj& obj) -> void {}
auto ModuleFloatingObjectManager::DisapearMoveObj(FloatingObj& obj) -> void {}
auto ModuleFloatingObjectManager::adsBalloonCallback(Handle<FloatingObj> obj) -> void {}
// Agrees with the queries below: no bubbles listed, a count of 0 for each type, and no object ID
// found to exist.
auto ModuleFloatingObjectManager::GetBubbles() const -> FloatingList {
    return {};
}
// False whatever the number of bubbles, so a caller that asks before adding one is not held back
// here.
auto ModuleFloatingObjectManager::IsOverflowBubbleCount() const -> bool {
    return {};
}
auto ModuleFloatingObjectManager::CountFloatingObjectType(eFloatingObjType type) const -> int {
    return {};
}
auto ModuleFloatingObjectManager::IsExistsObj(int objectID) const -> bool {
    return {};
}
auto ModuleFloatingObjectManager::GetFloatingListByType(eChainType type) const -> FloatingList {
    return {};
}
auto ModuleFloatingObjectManager::GetFloatingListByChainId(int chainID) const -> FloatingList {
    return {};
}
auto ModuleFloatingObjectManager::OnSelect(Handle<FloatingObj> obj) -> void {}
auto ModuleFloatingObjectManager::OnHovering(float dt) -> void {}
auto ModuleFloatingObjectManager::ShowHighlight(Handle<SceneObject> parent) -> void {}
auto ModuleFloatingObjectManager::HideHighlight() -> void {}
auto ModuleFloatingObjectManager::ReleaseObject(const Handle<FloatingObj>& obj) -> void {}
auto ModuleFloatingObjectManager::DeselectCurrentFloatObject() -> void {}
auto ModuleFloatingObjectManager::OnClickFloatingObject(const Handle<FloatingObj>& obj) -> void {}
// The null handle means that no bubble took the object over; `obj` is left as it was.
auto ModuleFloatingObjectManager::SpawnExceptionMakeBubble(Handle<CampObjectBase> obj, float radius,
                                                           std::optional<Vec3> spawnPos) -> Handle<FloatingObj> {
    return {};
}
// The result does not match `objs` in length: three objects passed in still give a list of none,
// so the two can't be walked by one index.
auto ModuleFloatingObjectManager::SpawnExceptionMakeBubbles(const Objects& objs, Vec3 spawnPos, float radius,
                                                            bool isTutorial) -> FloatingList {
    return {};
}
auto ModuleFloatingObjectManager::SpawnExceptionMakeBubblesReward(eFloatingObjType bubbleType, const Objects& objs,
                                                                  Vec3 spawnPos, float radius) -> FloatingList {
    return {};
}
auto ModuleFloatingObjectManager::SpawnFocusedHarvestBubble(Handle<CampObjectBase> obj, Vec3 pos)
    -> Handle<FloatingObj> {
    return {};
}
// Null comes back and `obj` is not touched, so a null result does not mean that the object has
// given up its record.
auto ModuleFloatingObjectManager::DetachCampObjectData(CampObjectBase& obj) -> std::shared_ptr<SCampObjectData> {
    return {};
}
auto ModuleFloatingObjectManager::AddBubbleAndThrow(const BubbleSpawnInfo& info, Vec3 throwPos, float radius) -> void {}
// The path has no points, not even the start, so its first or last point may be read only after a
// check for empty.
auto ModuleFloatingObjectManager::MakeBubbleThrowPath(Vec3 spawnPos, Vec3 throwPos, float radius) -> std::vector<Vec3> {
    return {};
}
auto ModuleFloatingObjectManager::GatherFloatingObjects(Handle<FloatingObj> target) -> void {}
// False for each type number, those of bubbles included.
auto ModuleFloatingObjectManager::IsFloatingObject(int type) -> bool {
    return {};
}
auto ModuleFloatingObjectManager::GetPositionMargin(int type) -> Vec2 {
    return {};
}
auto ModuleFloatingObjectManager::ReadyToAutoSpawn() -> void {}
auto ModuleFloatingObjectManager::IsAdsDiamondEnable() const -> bool {
    return {};
}
auto ModuleFloatingObjectManager::SpawnAdsBalloon() -> void {}
// Answers false without a look at the record, so setting one beforehand does not change the
// answer.
auto FloatingObj::IsBubble() const -> bool {
    return {};
}
auto FloatingObj::SetData(std::shared_ptr<SFloatingData> data, bool isTutorial) -> void {}
auto FloatingObj::Spawn() -> void {}
auto FloatingObj::DeSpawn() -> void {}
auto FloatingObj::Clear() -> void {}
auto FloatingObj::OnUpdate(float dt) -> void {}
auto FloatingObj::SetPosition(Vec3 world) -> void {}
auto FloatingObj::CheckShadow() -> void {}
auto FloatingObj::OnSelect() -> void {}
auto FloatingObj::OnDeSelect() -> void {}
// `onComplete` is dropped without being called, so a step that a caller chains to the landing does
// not run.
auto FloatingObj::Throw(Vec3 target, float duration, Callback<> onComplete) -> void {}
auto FloatingObj::ThrowByPath(std::vector<Vec3> path, float duration, Vec3 startEffectPos) -> void {}
auto FloatingObj::StopThrows() -> void {}
auto FloatingObj::SetTutorialArrow(bool isActive) -> void {}
auto FloatingObj::DisableAnimator() -> void {}
auto FloatingObj::ChangeObjectData(int targetChinID, int parseChinID) -> void {}
// The list is taken by value: one that a caller moves in is destroyed on return, and the count is
// not added to anything.
auto FloatingObj::GatherObject(int count, SFloatingData::Objects overlappingData) -> void {}
auto FloatingObj::BecomeEmptyShell() -> void {}
auto FloatingObj::UseOverlapping() -> void {}
auto FloatingObj::Bind() -> void {}
auto FloatingObj::OnRecycle() -> void {}
