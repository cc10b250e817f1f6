// The touch of a floating object: it is selected, dragged and flung, long-pressed for the magnet, or tapped to let out
// what it carries. A tap that cannot place everything changes nothing.
#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/BoardOffers.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/services/EventCampPopups.h"
#include "board/extras/BoardChecks.h"
#include "board/extras/floating/FloatingHighlight.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Ids.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "save/DataManager.h"
#include "save/objects/BehaviourRecords.h"
#include "save/player/SUserData.h"

namespace {

constexpr float TapSeconds = 0.2f;
constexpr float DragThresholdPixels = 10;
constexpr float FlingSeconds = 0.5f;
constexpr float FlingPerSpeed = 0.125f;
constexpr float FlingMax = 700;
constexpr int FirstMission = 1;
constexpr Vec2Int FirstLessonsCell{15, 14};
constexpr int FirstTreeOfLife = 1100101;
/// "Held down, this is only picked out. Tap it quickly to use it.", as a held press on a thing on the land says.
constexpr int HeldOnlyPicksText = 511504;

bool IsFirstMission() {
    return Global::DataMgr().MissionLevel() == FirstMission;
}

bool IsMagnetOn() {
    const LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
    switch (CampEngine::CurrentCampType()) {
        case eCampType::MAIN: return controls && controls->IsMagnetOn();
        case eCampType::SUB_CREATURE: return controls && controls->IsCCMagnetOn();
        default: return true;
    }
}

/// Free land where what a bubble holds may come down: no statue's cell and not the storage island.
bool IsLandingCell(const CampCell& cell) {
    return cell.IsEmptyAndActive() && !cell.IsCCStatueCell() && !cell.IsInventoryIslandCell();
}

/// Of `cells`, the one that no cloud hides first, then the nearest to the burst.
CampCell* NearestClearOf(const CampBase& camp, const std::vector<CampCell*>& cells, const CampCell& burst) {
    const auto rank = [&](const CampCell* cell) {
        const Vec2Int step(cell->PosX() - burst.PosX(), cell->PosY() - burst.PosY());
        return std::pair(!camp.AreaCloudsOver(*cell).empty(), step.x * step.x + step.y * step.y);
    };
    CampCell* best = nullptr;
    for (CampCell* cell : cells) {
        if (!best || rank(cell) < rank(best)) best = cell;
    }
    return best;
}

/// Where what a bubble holds looks for free land: the free land nearest the cell it burst over. When it burst over an
/// island that has room, that land is on the island, where the player looks for it, rather than on other land across
/// the sky that lies a step nearer; and when the free land nearest the burst lies out of the open view while some shows
/// in it, it is the free cell in view nearest the burst, one that no cloud hides first, on that island when the island
/// has some in view. The view stays where the player has it when a bubble pops, so what comes out lands in it, where
/// the player sees it go.
CampCell* LandingOrigin(CampCell* burst) {
    const CampBase* const camp = CampEngine::GetCamp();
    if (!camp || !burst) return burst;
    const CampCell* const nearest = camp->FindNearestSeenEmptyCellWithSize(burst, Vec2Int(1), false);
    if (!nearest) return burst;
    const auto inView = [](std::vector<CampCell*> cells) {
        std::erase_if(cells, [](const CampCell* cell) { return !CampEngine::ShowsInTheOpen(*cell); });
        return cells;
    };
    std::vector<CampCell*> island = camp->IslandOf(*burst);
    std::erase_if(island, [](const CampCell* cell) { return !IsLandingCell(*cell); });
    const bool isNearestSeen = CampEngine::ShowsInTheOpen(*nearest);
    if (!island.empty()) {
        const bool isNearestOnIsland = std::ranges::find(island, nearest) != island.end();
        if (isNearestOnIsland && isNearestSeen) return burst;
        if (CampCell* const seen = NearestClearOf(*camp, inView(island), *burst)) return seen;
        return isNearestOnIsland ? burst : NearestClearOf(*camp, island, *burst);
    }
    if (isNearestSeen) return burst;
    std::vector<CampCell*> free = camp->FindAllEmptyCells();
    std::erase_if(free, [](const CampCell* cell) { return !IsLandingCell(*cell); });
    CampCell* const seen = NearestClearOf(*camp, inView(std::move(free)), *burst);
    return seen ? seen : burst;
}

/// A seal that comes out of a bubble has at least a minute left to be opened.
void TopUpSealTime(SCampObjectData& record) {
    if (!record.DimensionData) return;
    const bool isEventCamp = CampEngine::CurrentCampType() == eCampType::EVENT;
    const double duration = isEventCamp ? GameConst::DURATION_SEC_MYSTERIOUS_SEAL_EVENT.Get()
                                        : GameConst::DURATION_SEC_MYSTERIOUS_SEAL.Get();
    const double least = GameConst::DURATION_SEC_MYSTERIOUS_SEAL_FROMBUBBLE.Get();
    const DateTime now = Ambient<Clock>::Get().LocalNow();
    const double elapsed = (now - DateTime(record.DimensionData->SpawnTime())).TotalSeconds();
    if (least > duration - elapsed) record.DimensionData->SetSpawnTime(now.AddSeconds(least - duration).Ticks());
}

bool IsOneCell(const CampObjectBase& object) {
    return object.ObjSize() == Vec2Int(1, 1);
}

/// What a tap lets out: the next of a stack, or all that a bubble holds.
SFloatingData::Objects LetOutByATap(const SFloatingData& record) {
    if (record.OverlappingData.empty()) return record.ObjectDatas;
    if (!record.OverlappingData.front()) return {};
    return {record.OverlappingData.front()};
}

}  // namespace

void ModuleFloatingObjectManager::OnSelect(Handle<FloatingObj> obj) {
    if (_curObj && _curObj != obj) _curObj->OnDeSelect();
    _curObj = obj;
    if (!obj) return;
    if (obj->IsBubble()) _bubblePressedAt = Time::RealNow();
    const Vec2 pointer = Input::PointerPosition();
    _originHoveringPosition = pointer;
    _lastHoveringPosition = pointer;
    _prevHoveringPosition = Vec2(CampEngine::ScreenToWorldPoint(pointer));
    obj->OnSelect();
    ShowHighlight(obj->Object());
    CampEngine::SetTouchEnabled(false);
    EventManager::TriggerEvent(CampEngineSelectEvent(obj));
}

void ModuleFloatingObjectManager::ShowHighlight(Handle<SceneObject> parent) {
    if (_highlight) _highlight->Attach(std::move(parent));
}

void ModuleFloatingObjectManager::HideHighlight() {
    if (_highlight) _highlight->Detach();
}

void ModuleFloatingObjectManager::ReleaseObject(const Handle<FloatingObj>& obj) {
    if (obj) obj->OnDeSelect();
    _curObj = nullptr;
    _isHoveringMoved = false;
    _hoveringTimer = 0;
    // What the tap released may hold the board itself, as the first island's clear does with the look at the next
    // one: the hold lasts until its owner lets go, so that nothing is picked up on a view in motion.
    if (CampEngine::EngineState() != eEngineState::SUSPEND) CampEngine::SetStateIdle();
}

void ModuleFloatingObjectManager::DeselectCurrentFloatObject() {
    if (!_curObj) return;
    ReleaseObject(_curObj);
    HideHighlight();
}

void ModuleFloatingObjectManager::OnHovering(float dt) {
    auto& camera = CampEngine::Mod_CameraMgr();
    if (camera.IsPinching()) {
        if (_curObj) ReleaseObject(_curObj);
        HideHighlight();
        CampEngine::StartStatePinching();
        return;
    }
    if (_isHoveringMoved) camera.CheckAndMoveEdge();
    const Handle<FloatingObj> obj = _curObj;
    if (!obj) return;

    _hoveringTimer += dt;
    switch (CampEngine::GetMouseTouchPhase()) {
        case eMouseTouchPhase::BEGAN:
        case eMouseTouchPhase::MOVE: Drag(*obj); break;
        case eMouseTouchPhase::ENDED:
        case eMouseTouchPhase::NONE: EndTouch(obj, dt); break;
    }
    _lastHoveringPosition = Input::PointerPosition();
}

void ModuleFloatingObjectManager::Drag(FloatingObj& obj) {
    const Vec2 pointer = Input::PointerPosition();
    if (_isHoveringMoved) {
        const Vec2 world = Vec2(CampEngine::ScreenToWorldPoint(pointer));
        const Vec3 moved = obj.Position() + Vec3(world - _prevHoveringPosition, 0);
        obj.SetPosition(CampEngine::Mod_CameraMgr().GetClampToCampBoundary(moved));
        _prevHoveringPosition = world;
    } else if (glm::distance(pointer, _originHoveringPosition) > DragThresholdPixels) {
        _isHoveringMoved = true;
        _prevHoveringPosition = Vec2(CampEngine::ScreenToWorldPoint(_originHoveringPosition));
    }
}

void ModuleFloatingObjectManager::EndTouch(const Handle<FloatingObj>& obj, float dt) {
    if (_isHoveringMoved) {
        HideHighlight();
        if (IsFirstMission()) {
            // The first lessons keep what floats where the player is shown it.
            Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
            obj->Throw(CampEngine::CellPositionToWorldPosition(FirstLessonsCell), FlingSeconds);
        } else {
            ThrowHoveringObject(*obj, dt);
            obj->SetPutWhereItLies();
        }
        ReleaseObject(obj);
    } else if (_hoveringTimer < TapSeconds) {
        HideHighlight();
        OnClickFloatingObject(obj);
        ReleaseObject(obj);
    } else {
        OnLongPress(obj);
    }
}

void ModuleFloatingObjectManager::ThrowHoveringObject(FloatingObj& obj, float dt) const {
    const Vec2 movement = Input::PointerPosition() - _lastHoveringPosition;
    const float speed = dt > 0 ? glm::length(movement) / dt : 0;
    if (speed == 0) return;
    const Vec2 direction = glm::length(movement) < 0.00001f ? Vec2(0) : glm::normalize(movement);
    obj.Throw(obj.Position() + Vec3(direction * std::min(speed * FlingPerSpeed, FlingMax), 0), FlingSeconds);
}

void ModuleFloatingObjectManager::OnLongPress(const Handle<FloatingObj>& obj) {
    // The object stays selected, with its ring, until the engine deselects it.
    _isHoveringMoved = false;
    _hoveringTimer = 0;
    CampEngine::SetStateIdle();
    // Only the Magnet has a use for a held press. Without it the press picks the thing out and does nothing else, as a
    // quick tap that failed would look: a press a little slower than a tap is told that a quick tap lets it out.
    if (!IsMagnetOn()) {
        ToastMessage::ShowToastMessage(HeldOnlyPicksText, obj->Position(), false);
        // From the bubble's middle the words would cover its top half, and it drifts on under them.
        ToastMessage::KeepInSightOnTheBoard([obj] {
            const std::optional<Rect> glass = obj ? obj->PictureBounds() : std::nullopt;
            return glass ? std::vector{*glass} : std::vector<Rect>{};
        });
        return;
    }
    if (!Utils::IsMagneticFloatingObject(obj)) return;
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->ShowFloatingObjectExtensionUI(obj);
}

ModuleFloatingObjectManager::Objects ModuleFloatingObjectManager::LoadContents(const FloatingObj& obj) const {
    const SFloatingData& record = *obj.Data();
    SFloatingData::Objects records = LetOutByATap(record);
    // The next of a stack comes out as a copy: the stack keeps its own record until it is used up.
    if (!record.OverlappingData.empty()) {
        for (auto& next : records) next = next->Clone();
    }
    const bool isSealBubble = record.Type == eFloatingObjType::BUBBLE_DIMENSIONCONSUME;
    Objects loaded;
    for (const auto& content : records) {
        if (!content) continue;
        if (isSealBubble) TopUpSealTime(*content);
        if (const auto object = CampEngine::Mod_ObjectFct().Load(content)) loaded.push_back(object);
    }
    return loaded;
}

void ModuleFloatingObjectManager::OnClickFloatingObject(const Handle<FloatingObj>& obj) {
    if (!obj || !obj->Data()) return;
    const Vec3 position = obj->Position();
    const eFloatingObjType type = obj->Type();
    Objects loaded;
    bool isPlaced = true;

    switch (type) {
        case eFloatingObjType::BUBBLE_DIMENSIONCONSUME:
            loaded = LoadContents(*obj);
            if (std::ranges::any_of(loaded, [](const auto& object) { return !object->IsHasData(); })) {
                CancelRelocate(loaded);
                return RemoveFloatingObject(*obj);
            }
            isPlaced = PlaceBubbleContents(LandingOrigin(CampEngine::GetNearestCampCell(position)), loaded);
            break;
        case eFloatingObjType::BUBBLE:
        case eFloatingObjType::BUBBLE_REWARD:
        case eFloatingObjType::BUBBLE_DIAPASS_NORMAL:
        case eFloatingObjType::BUBBLE_DIAPASS_PREMIUM:
        case eFloatingObjType::BUBBLE_CREATURE_CAMP:
        case eFloatingObjType::BUBBLE_FOCUSED_HARVEST:
            loaded = LoadContents(*obj);
            isPlaced = PlaceBubbleContents(LandingOrigin(CampEngine::GetNearestCampCell(position)), loaded);
            break;
        case eFloatingObjType::FLOWER_SEED:
        case eFloatingObjType::MUSHROOM_LV1:
        case eFloatingObjType::MUSHROOM_LV2:
        case eFloatingObjType::SNOW:
            loaded = LoadContents(*obj);
            isPlaced = PlaceDropContents(loaded, position);
            break;
        case eFloatingObjType::EVENT_BALLOON:
            if (Global::DataMgr().AbleEvent()) {
                if (EventCampPopups* const popups = ServiceSlot<EventCampPopups>::Get()) popups->OpenBalloonNotice();
            }
            break;
        case eFloatingObjType::ADS_BALLOON:
            obj->StopDrifting();
            if (BoardOffers* offers = ServiceSlot<BoardOffers>::Get()) {
                offers->OfferAdsBalloon(obj, {this, &ModuleFloatingObjectManager::adsBalloonCallback});
            }
            break;
        default: return;
    }

    if (!isPlaced) {
        CampEngine::Mod_SkillMgr().AddCampNotEnoughCellEffectSkill(position);
        CancelRelocate(loaded);
        return ReleaseObject(obj);
    }
    if (!loaded.empty()) {
        if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE &&
            type == eFloatingObjType::BUBBLE_CREATURE_CAMP) {
            Global::DataMgr().CurUserData()->DecCreatureCampBubble();
        }
        if (IsFirstMission() && loaded.front()->ObjectID() == FirstTreeOfLife) {
            AppEventManager::Instance().SendTutorialFTUE(FtueType::FTUE_07);
        }
        RelocateObject(type, loaded, position);
        if (IsFloatingObject(static_cast<int>(type)))
            std::ranges::for_each(loaded, [this](const auto& thing) { MakeRoomFor(thing); });
    }
    CheckMissionClear(loaded, position);
    if (type == eFloatingObjType::ADS_BALLOON || !obj) return;
    if (obj->IsOverlapping()) {
        obj->UseOverlapping();
    } else {
        RemoveFloatingObject(*obj);
    }
}

bool ModuleFloatingObjectManager::HasRoomToLetOut(const FloatingObj& bubble) const {
    if (!bubble.Data()) return false;
    std::vector<Footprint> footprints;
    for (const auto& record : LetOutByATap(*bubble.Data())) {
        // What the factory cannot make stays in the bubble, as a tap leaves it there.
        const auto spec = record ? Global::SpecMgr().TryGetObjectSpec(record->ObjectID) : nullptr;
        if (spec)
            footprints.push_back({Utils::SizeTypeToVector2(spec->SizeType), Utils::IsCreatureHouse(record->ObjectID)});
    }
    return HasRoomFor(LandingOrigin(CampEngine::GetNearestCampCell(bubble.Position())), footprints);
}

bool ModuleFloatingObjectManager::HasRoomFor(CampCell* near, std::span<const Footprint> footprints) {
    const auto* camp = CampEngine::GetCamp();
    if (!camp || !near) return footprints.empty();
    int takenByTheLarger = 0;
    int oneCellThings = 0;
    for (const Footprint& footprint : footprints) {
        if (!RelocationCell(near, footprint)) return false;
        if (footprint.size == Vec2Int(1, 1)) {
            ++oneCellThings;
        } else {
            takenByTheLarger += footprint.size.x * footprint.size.y;
        }
    }
    return camp->GetEmptyCellCount() - takenByTheLarger >= oneCellThings;
}

bool ModuleFloatingObjectManager::PlaceBubbleContents(CampCell* near, const Objects& loaded) const {
    std::vector<Footprint> footprints;
    for (const auto& object : loaded) {
        footprints.push_back({object->ObjSize(), Utils::IsCreatureHouse(object->ObjectID())});
    }
    if (!HasRoomFor(near, footprints)) return false;
    const auto placesAll = [&](bool oneCell) {
        return std::ranges::all_of(loaded, [&](const auto& object) {
            return IsOneCell(*object) != oneCell || IsvalidateRelocated(near, *object);
        });
    };
    return placesAll(false) && placesAll(true);
}

bool ModuleFloatingObjectManager::PlaceDropContents(const Objects& loaded, Vec3 position) const {
    const auto* camp = CampEngine::GetCamp();
    if (loaded.empty()) return true;
    if (!camp) return false;
    CampCell* zone = camp->FindFloatingObjectDropZone(*loaded.front(), position);
    return std::ranges::all_of(
        loaded, [zone](const auto& object) { return !IsOneCell(*object) || IsvalidateRelocated(zone, *object); });
}

bool ModuleFloatingObjectManager::IsvalidateRelocated(CampCell* cell, CampObjectBase& obj) {
    CampCell* const empty = RelocationCell(cell, {obj.ObjSize(), Utils::IsCreatureHouse(obj.ObjectID())});
    return empty && obj.TryAttachToActiveCampCellOnly(empty, eAttachType::RELEASE_FLOATING_OBJECT);
}

CampCell* ModuleFloatingObjectManager::RelocationCell(CampCell* near, Footprint footprint) {
    const auto* camp = CampEngine::GetCamp();
    if (!camp || !near) return nullptr;
    CampCell* const empty = camp->FindNearestSeenEmptyCellWithSize(near, footprint.size, footprint.isHouse);
    if (!empty || empty->IsCCStatueCell() || empty->IsInventoryIslandCell()) return nullptr;
    return empty;
}

void ModuleFloatingObjectManager::RelocateObject(eFloatingObjType type, const Objects& placed, Vec3 targetPos) const {
    const bool isBubble = Utils::IsBubbleTypeFloating(static_cast<int>(type));
    for (const auto& object : placed) {
        if (!object) continue;
        object->Object().SetParent(ModuleObjectFactory::ObjectParent());
        object->Object().SetPosition(targetPos);
        object->Object().SetLocalScale(1);
        object->Reveal();
        if (CampCell* cell = object->Campcell()) {
            object->SetMoveTo(cell->DisplayPos(), {object.Get(), [](CampObjectBase&) {
                                                       Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_put_down);
                                                   }});
        }
        if (isBubble) {
            object->OnObjectEvt(EVT_OBJECT::UNBUBBLED);
            EventManager::TriggerEvent(QuestEvent(QuestType::TAP_BUBBLE));
            EventManager::TriggerSimpleEvent(SimpleEventType::TAP_BUBBLE);
        }
        if (object && object->Data()) {
            Global::DataMgr().AddCampObjectData(CampEngine::CurrentCampType(), object->Data());
        }
    }
}

void ModuleFloatingObjectManager::CancelRelocate(Objects& loaded) {
    for (const auto& object : loaded) {
        if (!object) continue;
        // Without its record the object leaves the board and goes home without touching what the bubble holds.
        object->TakeData();
        object->DetachFromCampCells();
        object->Hide();
        CampEngine::Mod_ObjectFct().Despawn(*object);
    }
    loaded.clear();
}

void ModuleFloatingObjectManager::CheckMissionClear(const Objects& placed, Vec3 position) {
    auto* camp = dynamic_cast<Camp*>(CampEngine::GetCamp());
    if (!camp) return;
    if (IsFirstMission()) camp->CheckMissionIslandCompleteByFloatingObject(placed, position);
    // What came down may be the tree of life that a healed island's lesson waits for.
    if (!placed.empty()) camp->CheckMissionIslandCompleteByLanding();
}
