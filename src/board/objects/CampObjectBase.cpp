/*
 * Carries a board object through setup, placement on cells and changes of look. SetSpec runs once
 * per instance; BeginLife and then Initialize run for each life, and both attach calls need the
 * record that Initialize binds. Attaching checks everything first, then assigns the cells, which
 * report their state back through SetCellStatus. What changes within a life sits in one LifeState,
 * replaced as a whole when the object is recycled.
 */
#include "board/objects/CampObjectBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/consume/ConsumeBehaviour.h"
#include "board/objects/merge/MergeBehaviour.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "save/objects/SCampObjectData.h"

namespace {

// Restoring a saved board counts as loading: attaching then neither enables discovery, nor notes
// finding arrows, nor makes creatures step aside.
bool IsLoad(eAttachType type) {
    return type == eAttachType::LOAD_EVENT_CAMP || type == eAttachType::LOAD_MAIN_CAMP ||
           type == eAttachType::LOAD_CREATURE_CAMP;
}

}  // namespace

void CampObjectBase::Bind() {
    AbstractCampObject::Bind();
    _skin = Pivot().GetComponentInChildren<ObjectSkin>(Search::All);
}

void CampObjectBase::OnParentChanged(Keep) {
    if (_skin) _skin->RefreshHeldLook();
}

void CampObjectBase::OnRecycle() {
    AbstractCampObject::OnRecycle();
    NotificationObjectEvt.Clear();
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this, &CampObjectBase::NameArrow);
    // The fresh state drops cells, behaviours and motions together. It starts as terminated, so a
    // pooled object reads as ended until BeginLife clears the flag.
    _now = std::make_unique<LifeState>();
    _now->isTerminated = true;
}

void CampObjectBase::OnDestroy() {
    // The motions pose the pivot, whose handle goes empty before this component is freed; they end here, unheard.
    _now = std::make_unique<LifeState>();
    _now->isTerminated = true;
}

void CampObjectBase::SetSpec(std::shared_ptr<ObjectSpec> spec) {
    if (!spec) return;
    _objectSpec = std::move(spec);

    // A skin stands, and is scaled and mirrored, in the middle of the footprint. It is as deep as that middle stands
    // high, as a creature is as deep as its feet, so that of the two the one standing higher is drawn behind.
    const Vec2 ground = Vec2(CampEngine::GetLumoraMiddlePosition(Vec3(0), ObjSize())) + CampEngine::CellMiddle;
    Require("ground")->SetLocalPosition(Vec3(ground, ground.y));
    InitSkin();
}

void CampObjectBase::InitSkin() {
    // Bind may already have found a skin under the pivot; only without one is the asset manager
    // asked.
    if (_skin) return;
    _skin =
        CampEngine::Mod_BindedAssetMgr().GetObjectSkin(_objectSpec->SkinName, Level(), _objectSpec->IsUsingCommonRss);
}

// Puts transform and flags back to their starting values. The record is not bound yet, so nothing
// here may depend on it.
void CampObjectBase::BeginLife() {
    _now->isTerminated = false;
    Object().SetLocalScale(1);
    Object().SetLocalRotation(0);
    SetPosition(Vec3(0));
    UpdateSkinScale(0);
    if (_skin) _skin->Initialize(*this);
}

void CampObjectBase::Initialize(std::shared_ptr<SCampObjectData> record) {
    _data = std::move(record);
    _now->isTerminated = false;
    // Behaviours assigned before the record arrived receive it here. A handle is empty when its
    // behaviour has removed itself.
    for (const auto& behaviour : _now->behaviours) {
        if (behaviour) behaviour->_record = _data;
    }
    // Reads the mirror flag from the record, so it must follow the binding above; the record may
    // not be null.
    ApplyLookDirection();
    if (_data->IsStatuObj) SetStatuObject();
}

// A statue has lost its merge behaviour, so it fails the first test whatever its design says.
bool CampObjectBase::IsMergeable() const {
    return _now->merge && MergeResultID() != ObjectSpec::NeverMerges;
}

bool CampObjectBase::IsMoveable() const {
    const bool isSilhouette = ConsumeType() == eConsumeType::EVENT_SILHOUETTE ||
                              ConsumeType() == eConsumeType::CREATURE_CAMP_SILHOUETTE ||
                              ConsumeType() == eConsumeType::EVENT_REWARD_SILHOUETTE;
    const bool isFixedStatue =
        ChainType() == eChainType::EVENT_FORGOTTEN_STATUE || ChainType() == eChainType::CC_FORGOTTEN_STATUE;
    return !isSilhouette && !isFixedStatue && !_now->isMoveLock;
}

void CampObjectBase::SetStatuObject() {
    if (_now->charge) HideChargedEffect();
    // Copies of the handles, tested before each call because OnDespawn may itself remove the
    // behaviour.
    const Handle<ObjectBehaviour> lost[] = {_now->merge, _now->charge, _now->consume};
    for (const auto& behaviour : lost) {
        if (behaviour) behaviour->OnDespawn();
        if (behaviour) behaviour->RemoveImmediate();
    }
    _now->isMoveLock = true;
    if (_data) _data->SetStatuObject();
}

bool CampObjectBase::IsStatueObject() const {
    return _data && _data->IsStatuObj;
}

// Mirroring and shrinking multiply: a base of (-1, 1) with a shrinking scale of 0.8 gives (-0.8,
// 0.8), smaller and still mirrored.
void CampObjectBase::UpdateSkinScale(float posY) {
    Pivot().SetLocalScale(_now->pivotScaleBase * _now->shrinkingScale);
    Pivot().SetLocalPosition(Vec3(0, posY, 0));
}

void CampObjectBase::UpdateShinkingScale(float scale, float posY) {
    // An unchanged scale returns early, so a running scale curve goes on and posY is ignored.
    if (scale == _now->shrinkingScale) return;
    _now->shrinkingScale = scale;
    CancelCurveScaling();
    UpdateSkinScale(posY);
}

void CampObjectBase::SetLookInverted() {
    if (CampEngine::CurrentCampType() != eCampType::SUB_CREATURE || !_data) return;
    _data->IsLookInverted = !_data->IsLookInverted;
    ApplyLookDirection();
    DoSelectTween();
}

void CampObjectBase::ApplyLookDirection() {
    // The skin is asked first, even when the record is not inverted, so that it can also turn its
    // inner object back. When it answers true it has handled the look itself, and the pivot keeps
    // an x of 1 rather than mirroring twice.
    const bool mirrorsWhole = _skin && !_skin->UpdateInnerObjectLookInverted() && _data->IsLookInverted;
    _now->pivotScaleBase.x = mirrorsWhole ? -1 : 1;
    UpdateSkinScale(0);
}

bool CampObjectBase::SkinNameContains(std::string_view text) const {
    return _skin && _skin->Object().Name().find(text) != std::string::npos;
}

bool CampObjectBase::TryAttachToActiveCampCellOnly(CampCell* origin, eAttachType type) {
    return ImplTryAttachToCell(origin, type, /*activeCellOnly=*/true);
}

bool CampObjectBase::TryForceAttachToCampCell(CampCell* origin, eAttachType type) {
    return ImplTryAttachToCell(origin, type, /*activeCellOnly=*/false);
}

// Nothing changes until TryAssignToCampCells succeeds, so a missing origin, an object still on
// cells or a footprint without room leaves the object as it was.
bool CampObjectBase::ImplTryAttachToCell(CampCell* origin, eAttachType type, bool activeCellOnly) {
    const auto fail = [&](fmt::format_string<int, eAttachType> format) {
        SRLog::LogErrorFormat(format, ObjectID(), type);
        return false;
    };
    if (!origin) {
        return fail("[CampObject][TryAttachToCampCell] 부착하려는 셀이 NULL입니다. ObjectID = {}, Action = {}");
    }
    if (IsAssignedToCell()) {
        return fail("[CampObject] TryAttachToCampCell 이미 캠프셀에 붙어있다. ObjectID =  {}, Action = {}");
    }
    std::vector<CampCell*> cells = Utils::TryGetEmptyCellWithSize(*origin, ObjSize(), activeCellOnly);
    if (cells.empty()) return fail("[CampObject] 기준점 기준으로 셀 구하기 실패. ObjectID =  {}, Action = {}");
    if (!TryAssignToCampCells(std::move(cells), !IsLoad(type))) return false;
    // A thing pushed aside in play takes the arrow of its first finding along: the save notes its new cell.
    if (!IsLoad(type) && InvitesTapWhenFound() && IsArrowGuideShown()) NoteFindingArrows(false);
    // What comes onto the board in play shows: a creature standing there steps aside.
    if (!IsLoad(type) && CampModuleRegistry::running<ModuleCreatureManager>) {
        CampModuleRegistry::running<ModuleCreatureManager>->GiveWayTo(*this);
    }

    // Keeping the world transform stops the object from jumping when its parent changes. Scale and
    // rotation are reset afterwards, as that can leave odd local values; position is left to the
    // caller.
    if (const auto parent = ModuleObjectFactory::ObjectParent(); Object().Parent() != parent) {
        Object().SetParent(parent, Keep::World);
    }
    Object().SetLocalScale(1);
    Object().SetLocalRotation(0);
    if (_skin) {
        _skin->Object().SetLocalPosition(Vec3(0));
        _skin->Object().SetLocalScale(1);
        _skin->Object().SetLocalRotation(0);
    }
    EventManager::TriggerSimpleEvent(SimpleEventType::OBJECT_ON_CAMP_CHANGED);
    return true;
}

bool CampObjectBase::TryAssignToCampCells(std::vector<CampCell*> cells, bool enableDiscorver) {
    const auto fail = [](const std::string& message) {
        SRLog::LogError(message);
        return false;
    };
    if (cells.empty()) return fail("[Object] AttachToCampCells에 빈 셀 리스트 전달.");
    if (!_data) return fail("TryAssignToCampCells - data is NULL " + Object().Name());
    if (!cells.front()) return fail("TryAssignToCampCells - campcell is NULL " + Object().Name());

    // Stored before the cells are told, since AttachObject can lead back into SetCellStatus, which
    // reads Campcell(). The loop below walks the parameter, so it holds even if that call changes
    // the stored list.
    _now->cells = cells;
    _data->SetPos(cells.front()->PosX(), cells.front()->PosY());
    for (CampCell* cell : cells) cell->AttachObject(this, enableDiscorver);
    TellBehaviours(&ObjectBehaviour::OnCellsChanged);
    return true;
}

void CampObjectBase::DetachFromCampCells() {
    // The list is emptied before the cells are told, so whatever they call back finds the object
    // already off the board. A second detach finds no cells and does not notify the behaviours.
    const std::vector<CampCell*> cells = std::exchange(_now->cells, {});
    for (CampCell* cell : cells) cell->DetachObject();
    if (_data) _data->ResetPos();
    if (!cells.empty()) TellBehaviours(&ObjectBehaviour::OnCellsChanged);
}

void CampObjectBase::RefreshPosition() {
    if (IsAssignedToCell()) SetPosition(Campcell()->DisplayPos());
}

Vec3 CampObjectBase::GetCenterPosition() const {
    if (!IsAssignedToCell()) return GetPosition();
    Vec3 sum(0);
    for (const CampCell* cell : _now->cells) sum += cell->DisplayPos();
    // Adds the offset from the origin cell to the footprint's average, so the result follows the
    // object while it is still moving. With cells at x 0 and 2 the average is 1 and the offset 1;
    // an object at world x 10 gives 11.
    return GetPosition() + sum / static_cast<float>(_now->cells.size()) - Campcell()->DisplayPos();
}

Vec3 CampObjectBase::CellPosition() const {
    return IsAssignedToCell() ? Campcell()->DisplayPos() : GetPosition();
}

bool CampObjectBase::IsRequiredHeal() const {
    // One such cell is enough; an object without cells needs no healing.
    return std::ranges::any_of(_now->cells,
                               [](const CampCell* cell) { return cell->IsRequiredHeal() || cell->IsDeactivated(); });
}

void CampObjectBase::SetCellStatus(bool isDead, bool /*isLocked*/, bool enableDiscorver) {
    SkinColorType color = SkinColorType::NORMAL;
    if (isDead) {
        // The origin cell alone decides between the two dead colours, whichever covered cell made
        // the call.
        color = IsAssignedToCell() && Campcell()->IsCompleteDead() ? SkinColorType::COMPLETE_DEAD : SkinColorType::DEAD;
    } else {
        // Discovery and the first-appearance lesson wait for living land; loading passes false
        // here and skips discovery only.
        if (enableDiscorver) CheckDiscover();
        CheckTutorialFirstAppered();
    }

    if (_skin) _skin->SetSkinColor(color);
    // Loops over a copy, because a behaviour may add or remove others while it reacts, which would
    // invalidate the iteration.
    for (const auto& behaviour : std::vector(_now->behaviours)) {
        if (behaviour) behaviour->SetSkinColor(color);
    }
    if (_skin) _skin->SetDead(isDead);
}
