/*
 * Runs the chest's cycle as a small state machine over the saved record in `_data`: mana collects
 * until it covers the requirement, a timed opening follows, and a tap on the completed chest gives
 * it away, selects the next one and returns to collecting. `Initialize` has to come first, because
 * it fetches the record and builds the island that the chest's picture hangs on. The island and
 * chest handles may be null, so drawing is skipped without them while the state and the record
 * still move on. `Release` takes down the scene objects and resets the state but does not touch
 * the record.
 */
#include "board/objects/chestisland/ChestIslandManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "analytics/AppEventManager.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/ChestIsland.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/CycleSpecs.h"
#include "engine/drawing/SpriteRenderer.h"
#include "save/DataManager.h"
#include "save/camps/MPCampData.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"

namespace {

constexpr float OpeningSeconds = 1;
constexpr float ChestBubbleRadius = 50;
// An hour is 3,600 seconds of 10,000,000 ticks each.
constexpr double TicksPerHour = 36'000'000'000.0;

/// The first row whose age and land both have been reached gives the level; a player past all of them gets 4.
struct LevelStep {
    int days;
    int cells;
    int level;
};
constexpr LevelStep ChestLevels[] = {{30, 150, 1}, {90, 275, 2}, {180, 375, 3}};
constexpr int TopChestLevel = 4;

}  // namespace

int ChestIslandManager::GetChestLevel(int daysSinceInstall, int unlockedCells) {
    for (const LevelStep& step : ChestLevels) {
        // Falling short on either count ends the search, so the weaker of age and land decides.
        // With 100 days and 200 cells the first row is passed, the second fails on land (200 <
        // 275), and the level is 2.
        if (daysSinceInstall < step.days || unlockedCells < step.cells) return step.level;
    }
    return TopChestLevel;
}

// Expects steps that count from 1. From step 5 in a table of 10, a fill in 0.4 hours gives 7, in
// 10 hours 6, in 30 hours 5, in 100 hours 4 and in 200 hours 3. Step 1 leads to 2 however long it
// took.
int ChestIslandManager::NextSequenceStep(int current, double hours, int sequenceCount) {
    if (current == 1) return 2;
    if (hours <= 0.5) return std::min(current + 2, sequenceCount);
    // A step beyond the table asks for the mana of its last row.
    if (hours <= 24) return current + 1;
    if (hours <= 48) return current;
    // Step 1 has already been answered above, so taking one off step 2 or higher cannot fall below
    // 1.
    if (hours <= 168) return current - 1;
    // Step 2 would give 0 here, hence the lower bound.
    return std::max(current - 2, 1);
}

void ChestIslandManager::Initialize() {
    // The record is shared with the save data, so what is written through `_data` is what gets
    // saved.
    _data = Global::DataMgr().UserBehaviourData()->chestIsland;
    CreateIsland();
    if (!_data->activated) {
        // A record that is not marked active but already has a cycle index counts as active. With
        // index 0 the island is shown deactivated and no chest is put up.
        _data->activated = _data->chestCycleIndex != 0;
        if (_data->chestCycleIndex == 0) return ChangetoDeactivated();
    }
    CreateChest(_data->currentChestID);
    // Comes after the chest is up, because this also checks the mana: a chest that was full when
    // saved starts opening at once.
    ChangeToCollecting();
}

void ChestIslandManager::Release() {
    // The timer runs on the camp engine, not on the island, so taking the island down would not be
    // what ends it.
    _opening.Stop();
    // The chest's picture is a child of the island's pivot, so it is destroyed before the island
    // is handed back to the factory.
    if (_chestSkin) _chestSkin->Object().Destroy();
    if (_objectIsland) CampEngine::Mod_ObjectFct().Despawn(*_objectIsland);
    // The island stands beside its cell, never on it, so the cell has no occupant to clear.
    _objectIsland = nullptr;
    _island = nullptr;
    _chestSkin = nullptr;
    _cell = nullptr;
    _state = CHEST_STATE::UNKNOWN;
}

void ChestIslandManager::CreateIsland() {
    // A repeated call keeps the island that stands until `Release` has cleared the handle.
    if (_objectIsland) return;
    const auto campSpec = Global::SpecMgr().CampSpec();
    _cell = campSpec ? CampEngine::GetCampCellOnCoordinate(campSpec->GetTreasureIslandAreaCoord()) : nullptr;
    if (!_cell) return SRLog::LogError("ChestIslandManager: the camp has no cell for the island");
    _objectIsland = CampEngine::Mod_ObjectFct().CreateChestIsland();
    if (!_objectIsland) return;
    _objectIsland->Object().SetPosition(_cell->DisplayPos());
    const Handle<ObjectSkin> skin = _objectIsland->NewSkin();
    _island = skin ? skin->Object().GetComponentInChildren<ChestIsland>(Search::All) : nullptr;
    if (!_island) SRLog::LogError("ChestIslandManager: the island's skin has no face");
}

std::optional<Rect> ChestIslandManager::CollectHintArea() const {
    return _island ? _island->CollectHintArea() : std::nullopt;
}

std::optional<Rect> ChestIslandManager::IslandArea() const {
    const Handle<ObjectSkin> skin = _objectIsland ? _objectIsland->NewSkin() : nullptr;
    const auto sprite = skin && skin->Object().IsActive() ? skin->GetSpriteRenderer() : nullptr;
    return sprite ? sprite->Bounds() : std::nullopt;
}

std::optional<Rect> ChestIslandManager::ChestArea() const {
    const auto sprite = _chestSkin && _chestSkin->Object().IsActive() ? _chestSkin->GetSpriteRenderer() : nullptr;
    return sprite ? sprite->Bounds() : std::nullopt;
}

void ChestIslandManager::CreateChest(int chestObjID) {
    // The old picture goes before the lookup, so an unknown id leaves the island without a chest
    // rather than with the previous one.
    if (_chestSkin) _chestSkin->Object().Destroy();
    _chestSkin = nullptr;
    const auto spec = Global::SpecMgr().TryGetObjectSpec(chestObjID);
    if (!spec || !_island) return;
    _chestSkin = CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec->SkinName, spec->Level,
                                                                               spec->IsUsingCommonRss);
    if (!_chestSkin) return;
    if (const Handle<SceneObject> lock = _chestSkin->Object().FindDescendant("Lock_scale/imgLock")) {
        lock->SetActive(false);
    }
    SceneObject& chest = _chestSkin->Object();
    // Parented first, so that the zero position and the scale of 1 are relative to the pivot and
    // the chest sits exactly on it.
    chest.SetParent(_island->PivotChest());
    chest.SetLocalPosition(Vec3(0));
    chest.SetLocalScale(1);
    _chestSkin->Show(true);
}

bool ChestIslandManager::GetPivotChest(Vec3& position) const {
    if (!_island) {
        // Written on failure too, so the caller never reads an unset position.
        position = Vec3(0);
        return false;
    }
    position = _island->PivotChest().Position();
    return true;
}

void ChestIslandManager::ActivateChestIsland() {
    _data->activated = true;
    // Only the report in `OnChestCollect` uses the hours, so they are dropped here.
    double hours = 0;
    SelectNextChest(hours);
    if (_island) _island->SetAnimTrigger("claimed");
    ChangeToCollecting();
}

void ChestIslandManager::ChangetoDeactivated() {
    // Set before the null check, so the state holds without a picture too. Mana earned in this
    // state is still recorded, but `CheckAndUpdateState` neither draws it nor opens the chest.
    _state = CHEST_STATE::DEACTIVATED;
    if (!_island) return;
    _island->ShowSlider(false);
    _island->ShowProgress(false);
    _island->ShowCollect(false);
    _island->SetAnimTrigger("alreadyCompleted");
}

void ChestIslandManager::ChangeToCollecting() {
    _state = CHEST_STATE::COLLECTING;
    if (_island) {
        _island->ShowSlider(true);
        _island->ShowProgress(true);
        _island->ShowCollect(false);
    }
    // The mana already in the record may cover the requirement, after loading or straight after a
    // collect, so this can move on to opening without any new mana.
    CheckAndUpdateState();
}

void ChestIslandManager::ChangeToOpeningState() {
    _state = CHEST_STATE::OPENING;
    if (_island) {
        _island->ShowSlider(true);
        _island->ShowProgress(false);
        _island->ShowCollect(true);
        _island->SetAnimTrigger("complete");
    }
    // Ends any earlier timer, so that only one can complete the chest.
    _opening.Stop();
    if (CampEngine::IsConstructed()) _opening = StartRoutine(CampEngine::Instance(), Timer(OpeningSeconds));
}

Routine ChestIslandManager::Timer(float duration) {
    co_await Seconds(duration);
    // The state may have changed during the wait, and only a chest that is still opening may
    // become complete.
    if (_state != CHEST_STATE::OPENING) co_return;
    _state = CHEST_STATE::COMPLET;
    // The chest is full wherever the view is: the island may lie out of sight.
    if (CampEngine::IsConstructed()) CampEngine::Mod_CampMgr().PointToFullChest();
}

void ChestIslandManager::OnEarnMana(int amount) {
    Global::DataMgr().UserBehaviourData()->EarnedManaStone(amount);
    // The mana is recorded first, so the check sees the new total. A completed chest keeps its
    // look, and the extra mana is looked at when collecting starts again.
    if (!IsCompleted()) CheckAndUpdateState();
}

void ChestIslandManager::CheckAndUpdateState() {
    if (!_data) return;
    if (_island && _state != CHEST_STATE::DEACTIVATED) _island->UpdateProgress(_data->earnedMana, _data->reqMana);
    // Only a chest that is filling opens: mana that arrives while it opens must not start a second opening.
    if (_state == CHEST_STATE::COLLECTING && _data->reqMana > 0 && _data->IsEnoughMana(_data->reqMana)) {
        ChangeToOpeningState();
    }
}

void ChestIslandManager::OnClick() {
    if (_state == CHEST_STATE::COMPLET) return OnChestCollect();
    // A chest that fills gives nothing yet; a tap that did nothing at all would look broken.
    TellWhatFillsIt();
}

bool ChestIslandManager::IsOnIsland(Vec2 world) const {
    const std::optional<Rect> area = IslandArea();
    return area && area->Contains(world);
}

// Shows nothing outside the collecting state, so a tap while the chest opens or the island is
// deactivated stays silent.
void ChestIslandManager::TellWhatFillsIt() const {
    if (_state == CHEST_STATE::COLLECTING && _objectIsland) {
        ToastMessage::Show(ToastMessageType::ChestIslandFilling, _objectIsland->Object().Position());
        // The words say "this chest": near a side of the view, held between the button columns, they would lie over it.
        ToastMessage::KeepInSightOnTheBoard([] {
            // The pictures are measured each time this function is called, not when the toast is
            // shown. One that is missing or inactive is left out, so the list may be empty.
            const ChestIslandManager& manager = Instance();
            std::vector<Rect> pictures;
            for (const std::optional<Rect>& picture : {manager.IslandArea(), manager.ChestArea()}) {
                if (picture) pictures.push_back(*picture);
            }
            return pictures;
        });
    }
}

void ChestIslandManager::OnChestCollect() {
    // This and the three values below are copied first, because `SelectNextChest` overwrites the
    // record with the next chest's id, requirement and step.
    const int reqMana = _data->reqMana;
    if (!_data->IsEnoughMana(reqMana)) {
        SRLog::LogErrorFormat("ChestIslandManager: the chest asks {} mana and holds {}", reqMana, _data->earnedMana);
        // A completed state that the record does not bear out falls back to collecting, and
        // nothing is given or spent.
        return ChangeToCollecting();
    }
    const int chestID = _data->currentChestID;
    const int step = _data->currentManaReqSequence;
    const int cycle = _data->chestCycleIndex;

    double hours = 0;
    // The mana is spent only once the next chest is up, so that broken design data costs the player nothing.
    if (!SelectNextChest(hours)) return;
    // Takes the copied amount: `_data->reqMana` already belongs to the next chest.
    _data->SpendManaToChest(reqMana);

    GiveChest(chestID);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_put_down);
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        AppEventManager::Instance().EarnChestIslandChest(cycle, hours, step);
    }
    BoardTutorial::Running().CollectChestIslandFirstTime(chestID);
    if (_island) _island->SetAnimTrigger("claimed");
    ChangeToCollecting();
}

void ChestIslandManager::GiveChest(int chestObjID) {
    const ePlacement placed =
        CampEngine::SpawnAndMoveObjectToNearCell(_cell, chestObjID, eAttachType::CHEST_ISLAND_GET);
    // A chest that became a bubble on the way has been given all the same.
    if (IsHandedOut(placed)) return;
    // Nothing was placed, so the chest is made directly and set afloat in a bubble at the island's
    // cell; without a cell no place is passed on.
    const Handle<CampObjectBase> chest = CampEngine::Mod_ObjectFct().Make(chestObjID);
    if (!chest) return;
    const std::optional<Vec3> place = _cell ? std::optional(_cell->DisplayPos()) : std::nullopt;
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(chest, ChestBubbleRadius, place);
}

// Every lookup comes before `SetNextChest`, so a false return leaves the current chest and its
// requirement in the record.
bool ChestIslandManager::SelectNextChest(double& totalHours) {
    const SpecManager& specs = Global::SpecMgr();
    const int cycleID = _data->GetNextChestCycleID();
    const auto cycle = specs.TryGetManaChestCycleSpec(cycleID);
    if (!cycle) {
        SRLog::LogErrorFormat("[ SelectNextChest::TryGetManaChestCycleSpec ] Invalid chestCycleID : {} ", cycleID);
        return false;
    }
    const SUserData& user = *Global::DataMgr().CurUserData();
    const int level = GetChestLevel(user.GetDaySinceInstall(), Global::DataMgr().CampData()->GetUnlockCellCount());
    std::shared_ptr<ObjectSpec> chest;
    // Steps down to the best level that the chain has: a player of level 4 whose chain ends at 2
    // is tried at 4 and 3 and gets 2.
    for (int tried = level; tried >= 1 && !chest; --tried) {
        chest = specs.TryGetObjectSpec(Utils::MakeObjectID(cycle->ChestChainID, tried, true));
    }
    if (!chest) {
        SRLog::LogErrorFormat("[ SelectNextChest::chestObjectSpec ] NullReference chest  ObjectSpec : {} ",
                              Utils::MakeObjectID(cycle->ChestChainID, level, true));
        return false;
    }
    const int step = MakeSeqId(totalHours);
    const auto sequence = specs.TryGetManaStoneSequenceSpec(step);
    if (!sequence) {
        SRLog::LogErrorFormat("[ SelectNextChest::TryGetManaStoneSequenceSpec ] Invalid seqID : {} ", step);
        return false;
    }
    Global::DataMgr().UserBehaviourData()->SetNextChest(chest->ObjectID, sequence->ReqMana, step);
    CreateChest(chest->ObjectID);
    return true;
}

int ChestIslandManager::MakeSeqId(double& totalHours) {
    const int current = _data->currentManaReqSequence;
    const std::int64_t now = DateTime::Now().Ticks();
    // With no earlier time to measure from, the clock starts now and the step stays. `totalHours`
    // is not written, so callers pass in 0.
    if (_data->dtLastEarnedTime == ChestIslandData::Never) {
        _data->dtLastEarnedTime = now;
        return current;
    }
    // For example, 18,000,000,000 ticks make 0.5 hours, which still counts as the quickest fill.
    totalHours = static_cast<double>(now - _data->dtLastEarnedTime) / TicksPerHour;
    return NextSequenceStep(current, totalHours, Global::SpecMgr().GetMansSequenceCount());
}
