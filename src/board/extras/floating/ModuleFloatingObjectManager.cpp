#include "board/extras/floating/ModuleFloatingObjectManager.h"

#include <algorithm>

#include "base/Random.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/floating/FloatingHighlight.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "save/objects/MPFloatingObj.h"

REGISTER_CAMP_MODULE(ModuleFloatingObjectManager, FloatingObjectManager);

namespace {

constexpr float HighestDepth = 100;
constexpr int DepthMin = -100;
constexpr int DepthMax = -1;

/// A record that can never be shown: it has lost what it carried. Balloons carry nothing, and so end with the session.
bool IsHollow(const std::shared_ptr<SFloatingData>& record) {
    return !record || record->ObjectDatas.empty() || !record->ObjectDatas.front();
}

bool HasEverySpec(const SFloatingData& record) {
    for (const auto& object : record.ObjectDatas) {
        if (object && !Global::SpecMgr().TryGetObjectSpec(object->ObjectID)) {
            SRLog::LogErrorFormat("공중오브젝트 스폰 실패 / ObjectID {} 스펙이 없음", object->ObjectID);
            return false;
        }
    }
    return true;
}

}  // namespace

float ModuleFloatingObjectManager::RandomDepth() {
    return static_cast<float>(Random::Range(DepthMin, DepthMax + 1));
}

void ModuleFloatingObjectManager::Init() {
    if (std::exchange(_bInited, true)) return;
    InitAutoSpawn();
    CreateRoot();
    RestoreSavedObjects();
    _isRestoredUnlooked = true;
    StillBubblesIfTooMany();
    InitAdsDiamond();
}

void ModuleFloatingObjectManager::CreateRoot() {
    if (!_root) {
        SceneObject& root = Object().CreateChild("FloatingObjects");
        root.SetLocalPosition(Vec3(0));
        _root = root;
    }
    if (!_prefab) _prefab = CampEngine::Mod_BindedAssetMgr().GetAssetPrefab("FloatingObj");
    if (!_highlight) {
        if (const Template* ring = CampEngine::Mod_BindedAssetMgr().GetAssetPrefab("FloatingHighlight")) {
            _highlight = ring->Instantiate<FloatingHighlight>(_root);
        }
    }
}

void ModuleFloatingObjectManager::RestoreSavedObjects() {
    const auto& saved = Global::DataMgr().FloatingData();
    if (!saved) return;
    RecordList<SFloatingData> hollow;
    for (const auto& record : RecordList<SFloatingData>(saved->Datas)) {
        if (IsHollow(record)) {
            hollow.push_back(record);
            continue;
        }
        if (record->CampType != CampEngine::CurrentCampType() || !HasEverySpec(*record)) continue;
        CreateFloatingObj(record, false);
    }
    for (const auto& record : hollow) saved->Remove(record);
}

void ModuleFloatingObjectManager::PostInit() {
    for (const auto& obj : GetBubbles())
        obj->SetPosition(CampEngine::Mod_CameraMgr().GetClampToCampBoundary(obj->Position()));
}

void ModuleFloatingObjectManager::OnModuleUpdate(float dt) {
    if (CampEngine::CurrentCampType() == eCampType::MAIN && _isReadyAutoSpawn) {
        CheckAutoSpawnSeed(dt);
        CheckAutoSpawnEventBalloon(dt);
    }
    for (const auto& obj : FloatingList(_floatingObjs)) {
        if (obj && obj->Object().IsActive() && obj->Data() && obj->Data()->CampType == CampEngine::CurrentCampType()) {
            obj->OnUpdate(dt);
        }
    }
    KeepMadeBubblesApart();
    ThinOverWhatIsHeld();
    // A turn of the wheel zooms the view the player is aiming in, as a pinch does.
    if (Input::PointerDown() || Input::PointerHeld() || Input::PointerUp() || Input::Wheel() != 0) {
        _pressedAt = Time::RealNow();
    }
    // A bubble that comes to rest under the HUD, or lies under it in a view that the game glides to, a lesson's or
    // the angel's, moves on to where it shows whole or not at all. A glide is known by where it comes to rest, and the
    // move waits until the view is there: a glide may turn back before it ends. While the player taps, the move waits
    // for the finger to rest.
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    if (cameras.HasCamera()) {
        const Vec2 pointer = Input::PointerPosition();
        if (Input::PointerDown() || pointer != _pointerOnScreen) {
            _pointerOnScreen = pointer;
            _aimedAt = Vec2(CampEngine::ScreenToWorldPoint(pointer));
        }
        if (Input::PointerDown() && !WidgetSystem::Current().IsPointerOverWidget()) {
            _pressedDownAt = Time::RealNow();
            // A press that just misses a bubble was aimed at it: the player is still popping.
            const std::optional<Vec2> bubble = MiddleOfTheBubbleBeside(_aimedAt);
            _pressedWhere = bubble.value_or(_aimedAt);
            if (bubble) _bubblePressedAt = _pressedDownAt;
        }
        const Vec2 coming = cameras.ComingPosition();
        const float size = cameras.ComingSize();
        const Camera& camera = cameras.GetMainCamera();
        const bool isGliding = coming != Vec2(camera.Object().Position()) || size != camera.OrthographicSize();
        // A window made smaller or of another shape shows less of the board at the sides or above and below, and
        // its HUD stands over what lay in the open: that view is no more the player's choice than a glide.
        const Vec2 screen = World::Current().ScreenSize();
        const Vec2 screenBefore = std::exchange(_screenSize, screen);
        if (screenBefore != screen && screenBefore != Vec2(0)) _isGlideLookDue = true;
        if (std::exchange(_isRestoredUnlooked, false)) {
            KeepBubblesClearOfTheHud(GetRestingBubbles(), "the camp opens on a view where the HUD covers it", true);
        } else if (isGliding && (coming != _comingView || size != _comingSize)) {
            _isGlideLookDue = true;
        } else if (!_flying.empty()) {
            for (const auto& bubble : GetRestingBubbles()) {
                if (std::ranges::find(_flying, bubble) != _flying.end()) _landedDue.push_back(bubble);
            }
        }
        if (!IsPlayerTapping() && !isGliding) {
            FloatingList landed = std::exchange(_landedDue, {});
            if (std::exchange(_isGlideLookDue, false)) {
                KeepBubblesClearOfTheHud(GetRestingBubbles(), "the game glides the view to where the HUD covers it");
            } else if (!landed.empty()) {
                const FloatingList resting = GetRestingBubbles();
                std::erase_if(landed,
                              [&](const auto& bubble) { return std::ranges::find(resting, bubble) == resting.end(); });
                KeepBubblesClearOfTheHud(landed, "it came to rest where the HUD covers it", false, true);
            }
            // One left under the HUD while the player reached for it moves on once they no longer do.
            FloatingList spared;
            std::erase_if(_sparedUnderHud, [&](const Handle<FloatingObj>& bubble) {
                if (!bubble || !bubble->Data() || !bubble->IsPutWhereItLies()) return true;
                if (IsReachedFor(*bubble)) return false;
                spared.push_back(bubble);
                return true;
            });
            if (!spared.empty()) {
                const FloatingList resting = GetRestingBubbles();
                std::erase_if(spared,
                              [&](const auto& bubble) { return std::ranges::find(resting, bubble) == resting.end(); });
                KeepBubblesClearOfTheHud(spared, "the player no longer reaches for it where the HUD covers it");
            }
        }
        _comingView = coming;
        _comingSize = size;
        _flying = Where([](const FloatingObj& obj) { return obj.IsBubble() && obj.IsFlying(); });
    }
    // Bubbles come to rest and marks show seldom, and a look costs some microseconds in a late camp: one in a few
    // frames moves a bubble aside soon enough.
    if (++_framesSinceMarksLooked >= MarkLookFrames) {
        _framesSinceMarksLooked = 0;
        KeepBubblesOffMarkedThings();
        KeepBubblesOffTheLessonMove();
        KeepBubblesOffSparks();
        KeepBubblesOffNewcomers();
        KeepBubblesOffWorkingCreatures();
    }
}

void ModuleFloatingObjectManager::Release() {
    if (!std::exchange(_bInited, false)) return;
    _isGlideLookDue = false;
    _landedDue.clear();
    _sparedUnderHud.clear();
    _madeToRest.clear();
    _comingDown.clear();
    DeselectCurrentFloatObject();
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->ResetExtensionUI();
    for (const auto& obj : std::exchange(_floatingObjs, {})) {
        if (!obj) continue;
        obj->StopThrows();
        obj->Hide();
        obj->Object().DestroyImmediate();
    }
    for (const auto& pooled : std::exchange(_pooledFloatingObjs, {})) {
        if (pooled) pooled->Object().DestroyImmediate();
    }
}

void ModuleFloatingObjectManager::Destroy() {
    _pooledFloatingObjs.clear();
    _floatingObjs.clear();
    _curObj = nullptr;
    _prefab = nullptr;
    if (_root) _root->DestroyImmediate();
    _root = nullptr;
    _counts = {};
    _highlight = nullptr;
    _isReadyAutoSpawn = false;
}

Handle<FloatingObj> ModuleFloatingObjectManager::CreateFloatingObj(std::shared_ptr<SFloatingData> data,
                                                                   bool isTutorial) {
    if (!data) return nullptr;
    if (data->Pos.z > HighestDepth) data->Pos.z = RandomDepth();
    const Vec3 position(data->Pos.x, data->Pos.y, data->Pos.z);

    Handle<FloatingObj> obj;
    while (!obj && !_pooledFloatingObjs.empty()) {
        obj = _pooledFloatingObjs.front();
        _pooledFloatingObjs.pop_front();
    }
    if (!obj && _prefab && _root) obj = _prefab->InstantiateInactive(_root).GetComponent<FloatingObj>();
    if (!obj) return nullptr;
    obj->Object().SetPosition(position);
    obj->Object().SetLocalRotation(0);

    obj->SetData(std::move(data), isTutorial);
    obj->Spawn();
    _floatingObjs.push_back(obj);
    return obj;
}

Handle<FloatingObj> ModuleFloatingObjectManager::AddObject(eFloatingObjType type, Vec3 spawnPos,
                                                           const std::optional<SFloatingData::Objects>& objectDatas,
                                                           bool isTutorial) {
    auto record = std::make_shared<SFloatingData>(type, spawnPos.x, spawnPos.y, spawnPos.z,
                                                  CampEngine::CurrentCampType(), objectDatas);
    Handle<FloatingObj> obj = CreateFloatingObj(record, isTutorial);
    if (!obj) return nullptr;
    // A bubble made where the HUD covers it in the game's view is known as put there until it moves out from under
    // it; one thrown on from there forgets it as it flies.
    if (obj->IsBubble() && IsUnderTheComingHud(CoveredBy(*obj))) obj->SetPutWhereItLies();
    StillBubblesIfTooMany();
    Global::DataMgr().AddObj(record);
    return obj;
}

void ModuleFloatingObjectManager::StillBubblesIfTooMany() {
    if (!IsOverflowBubbleCount()) return;
    for (const auto& bubble : GetBubbles()) bubble->DisableAnimator();
}

bool ModuleFloatingObjectManager::ReturnToPool(FloatingObj& obj) {
    const Handle<FloatingObj> handle = obj;
    std::erase(_floatingObjs, handle);
    if (std::ranges::find(_pooledFloatingObjs, handle) != _pooledFloatingObjs.end()) return false;
    obj.Object().Recycle();
    _pooledFloatingObjs.emplace_back(obj);
    return true;
}

void ModuleFloatingObjectManager::RemoveFloatingObject(FloatingObj& obj) {
    const Handle<FloatingObj> handle = obj;
    // Despawning forgets the design record and pooling empties the handle, so the object is let go of first:
    // otherwise the bar would go on describing a bubble that has popped.
    obj.OnDeSelect();
    obj.DeSpawn();
    if (!ReturnToPool(obj)) SRLog::LogError("RemoveFloatingObject - 이미 풀에 있는 오브젝트이다.");
    ReleaseObject(handle);
}

void ModuleFloatingObjectManager::DisapearMoveObj(FloatingObj& obj) {
    obj.DeSpawn();
    if (!ReturnToPool(obj)) SRLog::LogError("DisapearMoveObj - 이미 풀에 있는 오브젝트이다.");
}

void ModuleFloatingObjectManager::adsBalloonCallback(Handle<FloatingObj> obj) {
    if (obj) RemoveFloatingObject(*obj);
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_IAP);
}

ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::Where(
    const std::function<bool(const FloatingObj&)>& match) const {
    FloatingList found;
    for (const auto& obj : _floatingObjs) {
        if (obj && obj->Data() && match(*obj)) found.push_back(obj);
    }
    return found;
}

ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::GetBubbles() const {
    return Where([](const FloatingObj& obj) { return obj.IsBubble(); });
}

ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::GetRestingBubbles() const {
    return Where([this](const FloatingObj& obj) {
        return obj.IsBubble() && obj.Object().IsActive() && !obj.IsFlying() && &obj != _curObj.Get();
    });
}

bool ModuleFloatingObjectManager::IsOverflowBubbleCount() const {
    return std::ssize(GetBubbles()) >= MAX_BUBBLE_COUNT;
}

int ModuleFloatingObjectManager::CountFloatingObjectType(eFloatingObjType type) const {
    return static_cast<int>(Where([type](const FloatingObj& obj) { return obj.Type() == type; }).size());
}

bool ModuleFloatingObjectManager::IsExistsObj(int objectID) const {
    return !Where([objectID](const FloatingObj& obj) { return obj.Data()->IsExistsObject(objectID); }).empty();
}

ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::GetFloatingListByType(eChainType type) const {
    return Where([type](const FloatingObj& obj) { return obj.Data()->IsExistsObject(type); });
}

ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::GetFloatingListByChainId(int chainID) const {
    return Where([chainID](const FloatingObj& obj) { return obj.Data()->IsExistsObjectChain(chainID); });
}
