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
auto CampCell::SetPlace(Vec2Int position, Vec3 displayPos) -> void {}
auto CampCell::SetData(std::shared_ptr<CampCellData> record) -> bool {
    return {};
}
auto CampCell::ApplyData() -> void {}
auto CampCell::MarkAsSunk() -> void {}
auto CampCell::IsClouded() const -> bool {
    return {};
}
auto CampCell::IsInventoryIslandCell() const -> bool {
    return {};
}
auto CampCell::IsCCStatueCell() const -> bool {
    return {};
}
auto CampCell::IsEventCamp() -> bool {
    return {};
}
auto CampCell::AttachObject(Handle<CampObjectBase> object, bool enableDiscorver) -> void {}
auto CampCell::RefreshObjectStatus(bool enableDiscorver) -> void {}
auto CampCell::ClearObjects() -> void {}
auto CampCell::IsObjectHeldByAreaDeadCell() const -> bool {
    return {};
}
auto CampCell::IsObjectMoveable() const -> bool {
    return {};
}
auto CampCell::IsObjectHarvestable() const -> bool {
    return {};
}
auto CampCell::IsObjectHarvestableForDrag() const -> bool {
    return {};
}
auto CampCell::InitGrid(bool isDynamicCell) -> void {}
auto CampCell::Release() -> void {}
auto CampCell::TryGetTile() const -> Handle<TileMono> {
    return {};
}
auto CampCell::IsActiveGrid() const -> bool {
    return {};
}
auto CampCell::CreateGrid() -> void {}
auto CampCell::RefreshGrid() -> void {}
auto CampCell::SetStatus() -> void {}
auto CampCell::SetDeadGridSkin() -> void {}
auto CampCell::SetBaseGridSkin() -> void {}
auto CampCell::SetDeadObject() -> void {}
auto CampCell::SetCloudGridSkin() -> void {}
auto CampCell::SetColudAlpha(float alpha) -> void {}
auto CampCell::SetDeadEffect(bool isActive) -> void {}
auto CampCell::CheckEnableSide() -> void {}
auto CampCell::GetTileAssetName() const -> std::string {
    return {};
}
auto CampCell::GetCloudSkinName() const -> std::string {
    return {};
}
auto CampCell::SetTab() -> void {}
auto CampCell::CloseCloudStatus() -> void {}
auto CampCell::CancelCompleteDeadStatusShow() -> void {}
auto CampCell::ClearStatusShowing() -> void {}
auto CampCell::SetUnlock(bool isPremiumArea) -> void {}
auto CampCell::SetDeactivated() -> void {}
auto CampCell::TryActivate() -> bool {
    return {};
}
auto CampCell::UnlockBySkill() -> void {}
auto CampCell::ClarifyBySkill(int amount) -> void {}
auto CampCell::ClarifyByMerge() -> void {}
auto CampCell::TrySetMissionCloud() -> bool {
    return {};
}
auto CampCell::TryReleaseMissionCloud() -> std::optional<int> {
    return {};
}
auto CampCell::RefreshMissionCellGrid(bool isBonusMission) -> void {}
auto CampCell::DropToBottom(float delay) -> void {}
auto CampCell::RaiseToTop(bool isBonusMission, float delay, bool isSfxPlay) -> void {}
auto CampCell::SetHide() -> void {}
auto CampCell::RefreshPosition() -> void {}
auto CampCell::DoPaintGrid(const std::string& paintData, int decoLv) -> void {}
auto CampCell::DoPaintGridActive(const std::string& paintData_1, const std::string& paintData_2, int decoLv) -> void {}
auto CampCell::DioramaClear() -> void {}
auto CampCell::SetCompleteDiorama() -> void {}
auto CampCell::ConstructLandStatusIndicator() -> void {}
auto CampCell::ConstructCompleteDeadIndicator() -> void {}
auto CampCell::OnStatusShowComplete() -> void {}
auto CampCell::ShowUnLockEffect(Vec3 position, bool isPremiumArea) -> void {}
auto CampCell::FadeOutAreaCloud(bool isPremiumArea, float seconds) -> void {}
auto CampCell::CompleteHealBySkill() -> void {}
auto CampCell::OnHealingComplete() -> void {}
auto CampCell::ShowBonePileGuide() -> void {}
auto CampCell::ShowPurifyEffect() -> void {}
auto CampCell::ShowPurifyEffectForCompleteDead() -> void {}
auto CampCell::PlayHealedSound() -> void {}
auto CampCell::ShowMissionCloud(bool isActive) -> void {}
auto CampCell::DropStarted() -> void {}
auto CampCell::RaiseComplete(bool isSfxPlay) -> void {}
auto TileMono::SetMono() -> void {}
auto TileMono::SetDeepMono() -> void {}
auto TileMono::SetDefault() -> void {}
auto TileMono::Purify() -> void {}
auto TileMono::DropCell(float delay) -> void {}
auto TileMono::RaiseUpCell(bool isBonusMission, float delay) -> void {}
auto TileMono::RefreshMissionCellGrid(bool isBonusMission) -> void {}
auto TileMono::DoPaintGrid(std::string_view paintData, int decoLv) -> void {}
auto TileMono::SetCompleteDiorama() -> void {}
auto TileMono::ShowSide(bool isShown) -> void {}
auto TileMono::Bind() -> void {}
auto TileMono::OnRecycle() -> void {}
auto TileMono::ResetSprite() -> void {}
auto TileMono::SetGrey(const Greying& grey) -> void {}
auto TileMono::ShowDecoration(int level) -> void {}
auto GridHighlight::Show(STATE state, eSizeType size) -> void {}
auto GridHighlight::ShowWithPainting(eSizeType size, std::string_view paintData) -> void {}
auto GridHighlight::SetPosition(Vec3 worldPosition) -> void {}
auto GridHighlight::Bind() -> void {}
auto GridHighlight::InitGuide(STATE state) -> void {}
auto GridHighlight::Active(const Footprints& footprints, eSizeType size) -> void {}
auto CampDisplayManager::ChangeToZDepthObjectContainer(bool isEvent) -> void {}
auto CampDisplayManager::CorvantaAwake() -> void {}
auto EffGridColoring::SetColor(std::string_view paintData_1, std::string_view paintData_2) -> void {}
auto EffGridColoring::Bind() -> void {}
auto CampBase::InitGrid() -> void {}
auto CampBase::Release() -> void {}
auto CampBase::GetCell(int x, int y) const -> CampCell* {
    return {};
}
auto CampBase::SetUserCell(std::shared_ptr<CampCellData> record) -> bool {
    return {};
}
auto CampBase::IsCellEmpty(int x, int y) const -> bool {
    return {};
}
auto CampBase::GetEmptyCell(int x, int y) const -> CampCell* {
    return {};
}
auto CampBase::GetEmptyCellCount() const -> int {
    return {};
}
auto CampBase::FindAllEmptyCells() const -> CellList {
    return {};
}
auto CampBase::FineDeathUnlockedCell() const -> CellList {
    return {};
}
auto CampBase::HasNoFrontCellI(const CampCell& cell) const -> bool {
    return {};
}
auto CampBase::IsFront(const CampCell& pivot, const CampCell& target) -> bool {
    return {};
}
auto CampBase::CheckSizeFit(const CampCell& cell, Vec2Int size, bool excludeMissionCell) const -> bool {
    return {};
}
auto CampBase::FindSideEmptyCellWithSize(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const
    -> CampCell* {
    return {};
}
auto CampBase::FindNearlistEmptyCellWithSize(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const
    -> CampCell* {
    return {};
}
auto CampBase::FindPushableEmptyCell(const CampCell* origin, Vec2Int size, bool excludeMissionCell) const -> CampCell* {
    return {};
}
auto CampBase::TryGetAllEmptyCellListWithSize(Vec2Int size, bool excludeMissionCell) const -> CellList {
    return {};
}
auto CampBase::TryGetNearlistEmptyCellWithSize(const CampCell* pivot, Vec2Int size, bool excludeMissionCell,
                                               bool excludeFront) const -> CampCell* {
    return {};
}
auto CampBase::FindRandomEmptyCellWithSize(Vec2Int size) const -> CampCell* {
    return {};
}
auto CampBase::FindRandomEmptyCellFromOrigin() const -> CampCell* {
    return {};
}
auto CampBase::FindNearestEmptyCellFromOrigin(const CampCell* origin, int minDistance, int maxDistance) const
    -> CampCell* {
    return {};
}
auto CampBase::FindCenterEmptyCell() const -> CampCell* {
    return {};
}
auto CampBase::FindHarvestObjectDropZone(const CampObjectBase& dropObject) const -> CampCell* {
    return {};
}
auto CampBase::FindFloatingObjectDropZone(const CampObjectBase& dropObject, Vec3 worldPosition) const -> CampCell* {
    return {};
}
auto CampBase::TryGetSameObjectIDCells(int objectID) const -> CellList {
    return {};
}
auto CampBase::TryGetSameChainCells(int chainID) const -> CellList {
    return {};
}
auto CampBase::GetRandomHavestableCell() const -> CampCell* {
    return {};
}
auto CampBase::TryGetAllHarvestableObject() const -> CellList {
    return {};
}
auto CampBase::TryGetLowestAreaNumberQuestStatue() const -> Handle<CampObjectBase> {
    return {};
}
auto CampBase::GetObjectWithOutStatue(int objectID) const -> Handle<CampObjectBase> {
    return {};
}
auto CampBase::IsObjectExistsWithOutStatue(int objectID) const -> bool {
    return {};
}
auto CampBase::IsObjectExists(int objectID, bool activeCellOnly) const -> bool {
    return {};
}
auto CampBase::GetObject(int objectID, bool activeCellOnly) const -> Handle<CampObjectBase> {
    return {};
}
auto CampBase::GetObject(int chainID, int level) const -> Handle<CampObjectBase> {
    return {};
}
auto CampBase::GetAllCampObjects() const -> CampObjectList {
    return {};
}
auto CampBase::GetAllObjects(int chainID, int level) const -> CampObjectList {
    return {};
}
auto CampBase::GetAllObjects(const std::function<bool(const CampObjectBase&)>& match) const -> CampObjectList {
    return {};
}
auto CampBase::GetAllObjects(eChainType chainType, int level) const -> CampObjectList {
    return {};
}
auto CampBase::GetObjectList(int chainID) const -> CampObjectList {
    return {};
}
auto CampBase::GetObjectList(eChainType chainType) const -> CampObjectList {
    return {};
}
auto CampBase::GetRainedObjects() const -> CampObjectList {
    return {};
}
auto CampBase::CountObject(int objectID) const -> int {
    return {};
}
auto CampBase::CountObject(int chainID, int level) const -> int {
    return {};
}
auto CampBase::CountObjectMoreThanEqualtoLevel(int chainID, int level) const -> int {
    return {};
}
auto CampBase::GetLifeEssenceCount() const -> int {
    return {};
}
auto CampBase::TryGetAllCreatureHouse(int creatureChainID) const -> std::vector<Handle<CreatureHouse>> {
    return {};
}
auto CampBase::TryGetMostSleepHouse() const -> Handle<CreatureHouse> {
    return {};
}
auto CampBase::TryGetMostLessSleepHouse(int creatureChainID) const -> Handle<CreatureHouse> {
    return {};
}
auto CampBase::TryGetHouseByUID(int houseUID) const -> Handle<CreatureHouse> {
    return {};
}
auto CampBase::StopWaitingHighestLVCreature() -> void {}
auto CampBase::StopWaitingCreature(const Handle<RoruzeBase>& target) -> void {}
auto CampBase::CreateCells(int width, int height) -> void {}
auto CampBase::CellsWhere(const std::function<bool(const CampCell&)>& match) const -> CellList {
    return {};
}
auto CampBase::OccupiedCellsWhere(const std::function<bool(const CampCell&, const CampObjectBase&)>& match) const
    -> CellList {
    return {};
}
auto CampBase::FindCellBesideItsLike(const CampObjectBase& object) const -> CampCell* {
    return {};
}
auto CreatureCamp::InitGrid() -> void {}
auto CreatureCamp::Release() -> void {}
auto CreatureCamp::SendAccumulatedAppEvent() -> void {}
auto CreatureCamp::GetShilhouetteCount(int areaID) const -> int {
    return {};
}
auto CreatureCamp::GetForgottenStatueCell() const -> CellList {
    return {};
}
auto CreatureCamp::GetDioramaSilhouetteStatueCell() const -> CellList {
    return {};
}
auto CreatureCamp::GetDioramaStatueCell() const -> CellList {
    return {};
}
auto CreatureCamp::DioramaClear(const std::vector<int>& areaIDs) -> void {}
auto CreatureCamp::FindCleardQuest() const -> Vec3 {
    return {};
}
EventCamp::EventCamp() = default;
CreatureCamp::CreatureCamp() = default;
