/*
 * Keeps camp objects in the saved inventory and puts them back on the board from the main camp's
 * island. Init builds the island there, takes up the saved data in _data and starts watching
 * power, the lesson and the network; changes lead to CheckAndUpdateState, which gives the island's
 * face its state. SaveObject adds a record to _data, and RetrieveObject starts a routine that
 * places records one per frame through PlaceOne. _inFlight holds the records of running routines
 * so that overlapping retrievals do not take the same ones. Release stops those routines before it
 * lets go of the island.
 */
#include "rewards/inventory/ModuleInventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "engine/tweens/Tweens.h"
#include "net/NetworkManager.h"
#include "rewards/inventory/InventoryIsland.h"
#include "rewards/inventory/popups/PopupInventory.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/dialogue/DialogueManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleInventory, Inventory);

namespace {

constexpr float AppearDelay = 0.5f;
constexpr float RetrieveEffectSeconds = 2;
constexpr float DropHeight = 20;

// Power equal to RequirePower is enough; the island's gauge tests against the same limit.
bool HasPower() {
    return CampEngine::Mod_CreatureMgr().Totalpower() >= InventoryIslandData::RequirePower;
}

bool IsOnline() {
    return NetworkManager::Instance().IsNetworkOn();
}

}  // namespace

void ModuleInventory::Init() {
    // The flag is set in any camp, though only the main camp goes on to build the island. A second
    // Init does nothing until Release clears the flag.
    if (std::exchange(_bInited, true)) return;
    if (CampEngine::CurrentCampType() == eCampType::MAIN) Initialize();
}

void ModuleInventory::Release() {
    if (!std::exchange(_bInited, false)) return;
    StopListening();
    // What a stopped retrieval had not yet put down is still stored.
    for (RoutineHandle& relocation : _relocations) relocation.Stop();
    // The routines are stopped by now, so none goes on to erase from _inFlight or to look for room
    // around a cleared island cell.
    _relocations.clear();
    _inFlight.clear();
    _retrievePositionList.clear();
    _networkCheckDisposable.Dispose();
    // The island stands beside its cell, never on it; the factory takes it back with the camp.
    if (_objectIsland) CampEngine::Mod_ObjectFct().Despawn(*_objectIsland);
    _objectIsland = nullptr;
    _island = nullptr;
    _islandCell = nullptr;
}

void ModuleInventory::StopListening() {
    // The power and quest listeners are registered on these two members instead of on the module,
    // so either can be dropped without touching the other.
    _powerWatch.RenewLife();
    _questWatch.RenewLife();
    EventManager::RemoveSimpleEventListener(SimpleEventType::AREA_UNLOCKED, this, &ModuleInventory::OnAreaUnlocked);
}

void ModuleInventory::Initialize() {
    // Must come before CheckAndUpdateState, which can pass its state on only once the island has a
    // face.
    CreateIsland();
    _data = Global::DataMgr().UserBehaviourData()->InventoryIsland;
    _retrievePositionList.clear();
    // Below the required power the island stays hidden until OnAreaUnlocked or
    // OnCreaturePowerChanged shows it.
    if (_objectIsland) _objectIsland->Object().SetActive(HasPower());
    CheckCreaturePower();
    CheckAndUpdateState();
    // An earlier subscription is dropped first, so that a change of network is not handled twice.
    _networkCheckDisposable.Dispose();
    // Losing the network closes the inventory; getting it back goes through the power and lesson
    // checks again instead of simply reopening it. The state is worked out anew either way.
    _networkCheckDisposable = NetworkManager::Instance().RefreshConnect({this, [this] {
                                                                             if (IsOnline()) {
                                                                                 CheckCreaturePower();
                                                                             } else {
                                                                                 _isOpen.SetValue(false);
                                                                             }
                                                                             CheckAndUpdateState();
                                                                         }});
    SendIsDirty();
}

void ModuleInventory::CreateIsland() {
    // An island that already stands is kept, so a repeated call builds no second one.
    if (_objectIsland) return;
    const auto campSpec = Global::SpecMgr().CampSpec();
    _islandCell = campSpec ? CampEngine::GetCampCellOnCoordinate(campSpec->GetInventoryIslandAreaCoord()) : nullptr;
    // Without a cell no island is made, and SaveObject and RetrieveObject then refuse their work.
    if (!_islandCell) return SRLog::LogErrorFormat("{} The camp has no cell for the island", LogHeader);
    _objectIsland = CampEngine::Mod_ObjectFct().CreateInventoryIsland();
    if (!_objectIsland) return;
    _objectIsland->Object().SetPosition(_islandCell->DisplayPos());
    const Handle<ObjectSkin> skin = _objectIsland->NewSkin();
    _island =
        skin ? skin->Object().GetComponentInChildren<Quillmara::Inventory::InventoryIsland>(Search::All) : nullptr;
    // The island stays on the board without its face, but storing and retrieving are refused,
    // since both need _island.
    if (!_island) SRLog::LogErrorFormat("{} The island's skin has no face", LogHeader);
    if (!HasPower()) {
        // Removed before it is added, so that the listener is registered once.
        EventManager::RemoveSimpleEventListener(SimpleEventType::AREA_UNLOCKED, this, &ModuleInventory::OnAreaUnlocked);
        EventManager::AddSimpleEventListner(SimpleEventType::AREA_UNLOCKED, this, &ModuleInventory::OnAreaUnlocked);
    }
}

void ModuleInventory::OnAreaUnlocked() {
    // Another area's unlocking leaves the listener in place; it is removed when the island's own
    // area is open.
    if (!Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, GameConst::INVENTORY_ISLAND_AREA_ID)) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::AREA_UNLOCKED, this, &ModuleInventory::OnAreaUnlocked);
    Tweens::DelayedCall(AppearDelay, {this,
                                      [this] {
                                          // Release may have run during the half second of delay,
                                          // which leaves no island to show.
                                          if (!_objectIsland) return;
                                          _objectIsland->Object().SetActive(true);
                                          _objectIsland->PlayGenerate();
                                      }})
        .InRealTime();
}

// Has three outcomes: too little power waits for a change of power, a played lesson opens the
// inventory at once, and otherwise the lesson waits for a merge. Without saved data nothing is
// watched.
void ModuleInventory::CheckCreaturePower() {
    if (!_data) return;
    if (!HasPower()) {
        // Renewed before the listener is added, so that repeated calls leave one listener and not
        // several.
        _powerWatch.RenewLife();
        EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, &_powerWatch,
                                            [this] { OnCreaturePowerChanged(); });
        return;
    }
    if (IsTutorialPlayed()) {
        CampEngine::Mod_TutorialMgr().CheckAndSetDone(eTutorialType::TutorialInventory);
        SetInventoryOpen();
        return;
    }
    // The lesson waits for the player's next merge, so that it does not break into another.
    _questWatch.RenewLife();
    EventManager::AddEventListener<QuestEvent>(_questWatch, [this](const QuestEvent& event) { OnQuest(event); });
}

void ModuleInventory::OnCreaturePowerChanged() {
    if (!HasPower()) return;
    // The watch ends at the first change that reaches the required power; later changes no longer
    // matter to it.
    _powerWatch.RenewLife();
    if (_objectIsland) _objectIsland->Object().SetActive(true);
    if (IsTutorialPlayed()) {
        SetInventoryOpen();
        CheckAndUpdateState();
        return;
    }
    // Begins the lesson at once, whereas CheckCreaturePower waits for a merge. The inventory is
    // not opened here: ShowInventoryTutorial does that when its dialogue ends.
    CampEngine::Mod_TutorialMgr().StartInventoryTutorial();
}

bool ModuleInventory::IsTutorialPlayed() const {
    // A lesson marked played without running leaves the inventory open all the same.
    return _data &&
           (_data->CheckTutorial || CampEngine::Mod_TutorialMgr().IsTutorialDone(eTutorialType::TutorialInventory));
}

void ModuleInventory::OnQuest(const QuestEvent& event) {
    if (event.questType != QuestType::MERGE) return;
    // Only the main camp's lesson may run; a merge elsewhere leaves it waiting.
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    // One merge is enough. An event that fails the tests above leaves the watch running for the
    // next.
    _questWatch.RenewLife();
    CampEngine::Mod_TutorialMgr().StartInventoryTutorial();
}

bool ModuleInventory::ShowInventoryTutorial(Callback<> onEnd) {
    // On false nothing has started and onEnd is not called, so the caller has to go on by itself.
    if (CampEngine::CurrentCampType() != eCampType::MAIN || !_data || _data->CheckTutorial) return false;
    // Marked before the camera moves, so a second call during the move or the talk returns false
    // instead of starting the lesson again.
    _data->CheckTutorial = true;
    // The talk waits, as every lesson's does, for the taps that the look may have run across to pause.
    CampEngine::PlayMoveAndZoomCamera(GetIslandPosition(), 0,
                                      {this, [this, onEnd = std::move(onEnd)]() mutable {
                                           // The steps are nested so that each starts when the one
                                           // before it ends: camera, pause in the taps, arrow and
                                           // dialogue. onEnd is moved from one callback into the
                                           // next, which is why the lambdas are mutable.
                                           CampEngine::Mod_CameraMgr().AfterTapsPause(
                                               {this, [this, onEnd = std::move(onEnd)]() mutable {
                                                    if (_island) _island->ShowCollect(true);
                                                    Quillmara::UI::Dialogue::DialogueManager::Instance().ShowDialogue(
                                                        Quillmara::UI::Dialogue::DialogueType::Inventory,
                                                        {this,
                                                         [this, onEnd = std::move(onEnd)]() mutable {
                                                             // Offline this opens nothing, and the
                                                             // CheckAndUpdateState after it shows the island
                                                             // disabled.
                                                             SetInventoryOpen();
                                                             CheckAndUpdateState();
                                                             // onEnd is emptied before it runs, so the stored
                                                             // callback is already gone while its own code
                                                             // executes.
                                                             std::exchange(onEnd, {})();
                                                         }},
                                                        /*isHarvestable=*/true, /*isDim=*/true);
                                                }});
                                       }});
    return true;
}

void ModuleInventory::ClickTutorial() {
    if (_island) _island->ShowCollect(false);
}

void ModuleInventory::SetInventoryOpen() {
    // Offline the inventory stays closed; the network callback set in Initialize comes back here
    // through CheckCreaturePower once there is a connection.
    if (!IsOnline() || !_data) return;
    _isOpen.SetValue(true);
    _data->NormalizeLevel();
}

bool ModuleInventory::IsBelowRequiredPower() const {
    return !HasPower();
}

InventoryState ModuleInventory::GetInventoryState(const InventoryIslandData& data, bool isOnline, bool hasPower) {
    // A missing connection or too little power outranks the fill: even a full inventory then shows
    // as Disable.
    if (!isOnline || !hasPower) return InventoryState::Disable;
    // The clamp keeps a saved level outside the table from reading past its ends: -1 reads entry
    // 0, and anything above MaxLevel reads the entry of MaxLevel.
    return data.GetInventoryState(InventoryCapacity[std::clamp(data.Level, 0, MaxLevel)]);
}

void ModuleInventory::CheckAndUpdateState() {
    if (!_data) return SRLog::LogErrorFormat("{} InventoryIslandData is null", LogHeader);
    const bool hasPower = HasPower();
    // This method can close the inventory but never opens it; opening is left to SetInventoryOpen,
    // which also asks for the network.
    if (!hasPower) _isOpen.SetValue(false);
    if (_island) _island->CheckInventoryState(GetInventoryState(*_data, IsOnline(), hasPower));
}

void ModuleInventory::ShowInventoryPopup() {
    PopupManager& popups = PopupManager::Instance();
    if (popups.IsShow(E_Resource::Popup_Inventory)) return;
    popups.Show<PopupInventory>(E_Resource::Popup_Inventory);
}

void ModuleInventory::ShowExpandPopup() {
    if (const Handle<PopupInventory> popup =
            PopupManager::Instance().Show<PopupInventory>(E_Resource::Popup_Inventory)) {
        popup->OpenExpendPopup(/*isForceOpen=*/true);
    }
}

bool ModuleInventory::CanAddItem() const {
    if (!_data) {
        SRLog::LogErrorFormat("{} Cannot add item, InventoryIslandData is null", LogHeader);
        return false;
    }
    // A level of zero or less stores nothing, whatever the table says for it.
    if (_data->Level <= 0) {
        SRLog::LogErrorFormat("{} Invalid inventory level: {}", LogHeader, _data->Level);
        return false;
    }
    // Strictly less: with 20 of 20 stored there is no room for another.
    return CurrentCount() < CurrentMaxCapacity();
}

bool ModuleInventory::SaveObject(const std::shared_ptr<SCampObjectData>& record, bool sendAppEvent) {
    if (!_objectIsland || !_island) {
        SRLog::LogErrorFormat("{} SaveObject failed, object or island is null", LogHeader);
        return false;
    }
    if (!record || !CanAddItem()) return false;
    if (sendAppEvent) {
        // The fill from before this object is stored: with 3 of 10 in the inventory the event
        // carries 0.3. CanAddItem has just passed, so the divisor is above zero.
        const float fill = static_cast<float>(CurrentCount()) / static_cast<float>(CurrentMaxCapacity());
        AppEventManager::Instance().SendInventoryStore(fill, record->ObjectID);
    }
    // Only the inventory's side is done here; nothing in this method takes the object off the
    // board.
    _data->SaveInventory(*record);
    CheckAndUpdateState();
    SendIsDirty();
    return true;
}

void ModuleInventory::RetrieveObject(int objectId, int count) {
    if (!_objectIsland || !_island || !_data) {
        SRLog::LogErrorFormat("{} RetrieveObject failed, object or island is null", LogHeader);
        return;
    }
    // A retrieval under way still holds its records in the inventory; another takes the ones after them.
    const int busy = static_cast<int>(
        std::ranges::count_if(_inFlight, [objectId](const auto& record) { return record->ObjectID == objectId; }));
    // Asks for the busy records on top of the wanted ones and filters them out below. With 2 in
    // flight and 3 wanted it asks for 5; if no more than 2 come back, there is nothing new to
    // take.
    auto records = _data->RetrieveInventory(objectId, busy + count);
    if (!records || records->size() <= static_cast<std::size_t>(busy)) {
        SRLog::LogErrorFormat("{} RetrieveObject failed, no objects found for ID: {}", LogHeader, objectId);
        return;
    }
    std::vector<std::shared_ptr<SCampObjectData>> batch;
    for (const auto& record : *records) {
        // Compared by record and not by object id, since several stored records share one id.
        if (std::ranges::find(_inFlight, record) == _inFlight.end()) batch.push_back(record);
    }
    // Entered before the routine starts, because the routine erases each record from this list as
    // soon as it has dealt with it.
    _inFlight.insert(_inFlight.end(), batch.begin(), batch.end());
    // Handles of finished routines are cleared out at each new retrieval, so the list does not
    // grow with use.
    std::erase_if(_relocations, [](const RoutineHandle& relocation) { return !relocation.IsRunning(); });
    _relocations.push_back(StartRoutine(RelocateObject(std::move(batch))));
}

ModuleInventory::Placed ModuleInventory::PlaceOne(const std::shared_ptr<SCampObjectData>& record) {
    // Placed, a record that is no longer stored would stand on the board beside what replaced it in the inventory.
    const auto stored = _data->InventoryDictionary.find(record->ObjectID);
    // Records are placed over several frames, so a record may have left the inventory since it was
    // chosen. Its id may be gone altogether, or the id may remain with other records under it.
    if (stored == _data->InventoryDictionary.end() ||
        std::ranges::find(stored->second, record) == stored->second.end()) {
        return Placed::Gone;
    }
    // The board works on a copy; the stored record goes only once the copy stands on its cell.
    const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Load(record->Clone());
    if (!object) {
        SRLog::LogErrorFormat("{} Cannot rebuild the stored object ID: {}", LogHeader, record->ObjectID);
        return Placed::Unbuildable;
    }
    object->Object().SetParent(CampEngine::Mod_ObjectFct().ObjectParent());
    object->Object().SetLocalScale(1);
    CampBase* camp = CampEngine::GetCamp();
    // The search starts at the island's cell and allows for the object's size, so objects come
    // down near the island while there is room.
    CampCell* cell =
        camp ? camp->TryGetNearlistEmptyCellWithSize(_islandCell, object->ObjSize(), false, false) : nullptr;
    // No cell and a failed attach both count as NoRoom. Just the failed attach is logged here; the
    // caller logs for both.
    if (!cell || !object->TryForceAttachToCampCell(cell, eAttachType::UNSTORED_FROM_INVENTORY)) {
        if (cell) SRLog::LogErrorFormat("{} Cannot attach the object ID: {}", LogHeader, record->ObjectID);
        // Removes the copy alone; the stored record is untouched and can be retrieved later.
        object->Terminate();
        return Placed::NoRoom;
    }
    object->RefreshPosition();
    // Lifted by 20 in y and z and then sent to its cell, so the object is seen to drop into place.
    object->Object().SetLocalPosition(object->Object().LocalPosition() + Vec3{0, DropHeight, DropHeight});
    object->SetMoveTo(cell->DisplayPos());
    CampEngine::Mod_FloatingObjectMgr().MakeRoomFor(object);
    object->Reveal();
    object->OnObjectEvt(EVT_OBJECT::UNSTORED);
    Global::DataMgr().AddCampObjectData(CampEngine::CurrentCampType(), object->Data());
    // Runs in the same call as AddCampObjectData, with no frame between them, so the object passes
    // from one saved list to the other in one go.
    _data->RemoveInventory(record);
    // Kept for ShowRetrieveEffect, which plays its effect on these places and then forgets them.
    _retrievePositionList.push_back(cell->DisplayPos());
    // A tree of life taken back out may be what a healed island still waits for.
    if (object->ChainType() == eChainType::TREE_OF_LIFE) CampEngine::CheckMissionIslandCompleteByLanding();
    return Placed::OnCell;
}

// Takes the list by value: the routine runs on over later frames, after the call that started it
// has returned.
Routine ModuleInventory::RelocateObject(std::vector<std::shared_ptr<SCampObjectData>> records) {
    auto& sfx = Global::SoundMgr().Sfx();
    int placed = 0;
    for (const auto& record : records) {
        const Placed result = PlaceOne(record);
        // Erased whatever the result, so a record that could not be built or placed can be asked
        // for again.
        std::erase(_inFlight, record);
        if (result == Placed::Unbuildable || result == Placed::Gone) continue;
        // The records of a batch share one object id, so the first that finds no room ends the
        // whole batch instead of trying the others.
        if (result == Placed::NoRoom) {
            SRLog::LogErrorFormat("{} Cannot find empty cell for object ID: {}", LogHeader, record->ObjectID);
            // The rest were never taken out of the inventory.
            for (const auto& rest : records) std::erase(_inFlight, rest);
            // Objects placed earlier in the batch stay on the board, so the save and the island's
            // look are brought up to date before leaving.
            SendIsDirty();
            CheckAndUpdateState();
            sfx.Play(E_SFX::tovo_sfx_common_feedback_negative);
            ToastMessage::Show(ToastMessageType::NotEnoughCell_UI);
            co_return;
        }
        ++placed;
        SendIsDirty();
        sfx.Play(E_SFX::tovo_sfx_object_put_down);
        // Waits a frame after each placed object, so a batch of five comes down over several
        // frames. Skipped records cost no frame.
        co_await NextFrame();
    }
    sfx.Play(E_SFX::tovo_sfx_inventory_retrieve);
    // Counts what was really placed: of five records with one unbuildable, 4 is sent. The first
    // record's id stands for all, and a count above zero also means that the list is not empty.
    if (placed > 0) AppEventManager::Instance().SendInventoryRetrieve(placed, records.front()->ObjectID);
    CheckAndUpdateState();
}

std::optional<InventoryUpgradeData> ModuleInventory::GetUpgradeData() const {
    if (!_data) {
        SRLog::LogErrorFormat("{} GetNextLevelCondition failed, InventoryIslandData is null", LogHeader);
        return std::nullopt;
    }
    const int level = CurrentLevel();
    const int tableLength = static_cast<int>(InventoryCapacity.size());
    // The price is read at the present level, so it is what leaving that level costs. At the
    // table's last entry NextLevel and NextCapacity become -1: with six entries, level 4 leads to
    // 5 and level 5 to -1.
    return InventoryUpgradeData{.CurrentLevel = level,
                                .NextLevel = level + 1 >= tableLength ? -1 : level + 1,
                                .UpgradePrice = InventoryPrice[level],
                                .CurrentCapacity = InventoryCapacity[level],
                                .NextCapacity = level + 1 >= tableLength ? -1 : InventoryCapacity[level + 1],
                                .IsJewel = level >= UseJewelLevel};
}

// Raises the level but takes no payment. The upgrade data feeds just the analytics event; without
// it the level still rises and no event is sent.
bool ModuleInventory::LevelUp(const std::optional<InventoryUpgradeData>& upgradeData) {
    if (!_data) {
        SRLog::LogErrorFormat("{} LevelUp failed, InventoryIslandData is null", LogHeader);
        return false;
    }
    if (_data->Level >= MaxLevel) return false;
    // A negative price marks a level that cannot be left by an upgrade.
    if (InventoryPrice[CurrentLevel()] < 0) {
        SRLog::LogErrorFormat("{} Cannot level up, no price set for next level", LogHeader);
        return false;
    }
    if (upgradeData) {
        const auto capacityOf = [](int level) {
            // GetUpgradeData gives -1 as the level after the last, so the range is tested before
            // the table is read and -1 is sent on as the capacity.
            return level >= 0 && level <= MaxLevel ? InventoryCapacity[level] : -1;
        };
        AppEventManager::Instance().SendInventoryExpand(capacityOf(upgradeData->CurrentLevel),
                                                        capacityOf(upgradeData->NextLevel), upgradeData->IsJewel,
                                                        upgradeData->UpgradePrice);
    }
    _data->LevelUp();
    SendIsDirty();
    // The larger capacity can change the look: 10 of 10 may become 10 of 15.
    CheckAndUpdateState();
    return true;
}

bool ModuleInventory::IsMaxLevel() const {
    if (!_data) {
        SRLog::LogErrorFormat("{} IsMaxLevel check failed, InventoryIslandData is null", LogHeader);
        return false;
    }
    return _data->Level >= MaxLevel;
}

int ModuleInventory::GetAvailableCount(const InventoryCellData& targetData) const {
    if (!_data || !_data->InventoryDictionary.contains(targetData.ObjectId)) {
        SRLog::LogErrorFormat("{} GetAvailableCount failed, InventoryIslandData is null or ObjectId not found",
                              LogHeader);
        return 0;
    }
    return targetData.ObjectCount;
}

// Gives one row per object id with the number of its records, as a snapshot that later changes do
// not touch. An empty list means that nothing is stored, while no list at all means that there is
// no saved data.
std::optional<std::vector<InventoryCellData>> ModuleInventory::GetInventoryData() const {
    if (!_data) {
        SRLog::LogErrorFormat("{} GetInventoryData failed, InventoryIslandData is null", LogHeader);
        return std::nullopt;
    }
    std::vector<InventoryCellData> rows;
    for (const auto& [id, records] : _data->InventoryDictionary) {
        rows.push_back({id, static_cast<int>(records.size())});
    }
    return rows;
}

int ModuleInventory::GetEmptyCellCount() const {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return 0;
    // Cells that the counted creatures may still need for what they carry are not offered as free.
    // With 3 empty cells and 5 such creatures the result is 0, not -2.
    return std::max(0, camp->GetEmptyCellCount() - CampEngine::Mod_CreatureMgr().GetHarvestMoveDropCreatureCount());
}

void ModuleInventory::ChangeInventoryObject(int targetChainID, int parseChainID) {
    // Initialize fills _data only in the main camp, so a change asked for elsewhere fetches the
    // saved data itself.
    if (!_data) _data = Global::DataMgr().UserBehaviourData()->InventoryIsland;
    if (_data) _data->ChangeInventoryObject(targetChainID, parseChainID);
}

Vec3 ModuleInventory::GetIslandPosition() const {
    if (!_objectIsland) {
        SRLog::LogErrorFormat("{} GetIslandPosition() failed, InventoryIsland is null", LogHeader);
        // Without an island the origin is returned, so a caller cannot tell a missing island from
        // the result alone.
        return Vec3(0);
    }
    return _objectIsland->Object().Position();
}

void ModuleInventory::ShowRetrieveEffect() {
    for (const Vec3& where : _retrievePositionList) {
        CampEngine::Mod_SkillMgr().AddCampFX("EffSellObject", RetrieveEffectSeconds, where);
    }
    // Emptied after playing, so that the next retrieval's effect shows only on newly filled cells.
    _retrievePositionList.clear();
}

void ModuleInventory::Clear() {
    if (_data) _data->Clear();
    // Power and lesson are checked again after the reset, since the cleared data may no longer
    // count the lesson as played.
    CheckCreaturePower();
    CheckAndUpdateState();
    _retrievePositionList.clear();
}
