#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "board/engine/CampInitParam.h"
#include "board/engine/cells/GridHighlight.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "core/ProcessState.h"
#include "core/ServiceSlot.h"
#include "core/SingletonForGameObject.h"
#include "core/board/CampType.h"
#include "core/board/EngineState.h"
#include "core/board/PlayedCamp.h"
#include "engine/tweens/Tween.h"
#include "save/manager/PendingResultsDelivery.h"

enum class CampModuleSlot : std::uint8_t;
enum class Ease;
enum class eAttachType;
enum class eChainType;
struct MergeResult;
struct SubCreatureObjSpec;

class BoardSelection;
class BoardTouch;

/// How a new object was placed. One that became a bubble was made all the same, and is the player's: whoever hands
/// objects out counts it as handed out, and must not keep the item or make the object again.
enum class ePlacement { NOT_MADE, ON_CELL, BUBBLED };
constexpr bool IsHandedOut(ePlacement placement) {
    return placement != ePlacement::NOT_MADE;
}

class Camera;
class CampBase;
class CampCell;
class CampEngineModule;
class CampObjectBase;
class CampPoolItemContainer;
class GridHighlight;
class IFeverBoostController;
class ModuleAncientTemple;
class ModuleAttendance;
class ModuleAutoHarvestManager;
class ModuleBindedAssetManager;
class ModuleBlackFriday;
class ModuleBlackHoleManager;
class ModuleCameraManager;
class ModuleCampManager;
class ModuleCanvasEffectManager;
class ModuleChestEvent;
class ModuleCreatureFactory;
class ModuleCreatureManager;
class ModuleCreatureWaitingManager;
class ModuleDiamondPassManager;
class ModuleFloatingObjectManager;
class ModuleGacha;
class ModuleInventory;
class ModuleLumoraCollection;
class ModuleMail;
class ModuleMiniEventManager;
class ModuleObjectFactory;
class ModulePrefabFactory;
class ModuleQuestManager;
class ModuleRelic;
class ModuleSkillManager;
class ModuleSpeechBubble;
class ModuleStarterPack;
class ModuleTimeManager;
class ModuleTutorialManager;
class ModuleWeather;
class ModuleWeeklyPassManager;
class Module_missionAngel;
class ObjectDrag;
class PendingMerge;
class RoruzeBase;
class UserInputSignal;

/// The button of the pointer, which stands for the first finger.
enum class eMouseTouchPhase { BEGAN, MOVE, ENDED, NONE };

/// The times, in seconds, and the camera sizes of a flight to some place: zoom out, move, zoom in.
struct CameraFlight {
    float preDelay = 1;
    float zoomOutDuration = 1;
    float moveDuration = 1;
    float zoomInDuration = 1;
    float postDelay = 1;
    float zoomOutSize = 400;
    float zoomInSize = 100;
    /// How far above its target the flight looks.
    float moveYOffset = 100;
};

/// The spine of the board: it takes the modules through one camp session after another, and is the door through which
/// the rest of the game reaches them. Each group of operations below has a source file of its own.
///
/// The static operations act on the engine of the lobby scene and, unless they say otherwise, throw when there is none.
/// A `CampCell*` is good until the camp is released.
class CampEngine : public SingletonForGameObject<CampEngine>, public PendingResultsDelivery {
public:
    using Objects = std::vector<Handle<CampObjectBase>>;

    /// As a camera size: leave the zoom as it is.
    static constexpr float KeepZoom = -1;
    /// How the camera shows a discovery: the seconds to get there and to stay, its size, and how far above it looks.
    static constexpr float ZOOM_DELAY = 0.35f;
    static constexpr float PAUSE_DELAY = 1;
    static constexpr float ZOOM_CAMERA_SIZE = 400;
    static constexpr float CAMERA_OFFSET = 100;

    CampEngine();
    ~CampEngine() override;

    /// Makes the modules; once.
    void Construct();
    /// Starts a camp session.
    void Init(eCampType type, const std::optional<CampInitParam>& param = {});
    void Release();

    /// Whether the modules exist. Ask this in code that also runs before the lobby, or while it is torn down.
    static bool IsConstructed();
    /// Between `Init` and `Release`.
    static bool IsInited();
    static eCampType CurrentCampType() { return PlayedCamp::Type; }
    static bool IsCampFeverTime();

    // The modules, in the order in which they are called.
    static ModulePrefabFactory& Mod_PrefabFct();
    static ModuleObjectFactory& Mod_ObjectFct();
    static ModuleCreatureFactory& Mod_CreatureFct();
    static ::UserInputSignal& UserInputSignal();
    static ModuleSkillManager& Mod_SkillMgr();
    static ModuleTutorialManager& Mod_TutorialMgr();
    static ModuleCreatureManager& Mod_CreatureMgr();
    static ModuleRelic& Mod_Relic();
    static ModuleCameraManager& Mod_CameraMgr();
    static ModuleCanvasEffectManager& Mod_CanvasEffectMgr();
    static ModuleBindedAssetManager& Mod_BindedAssetMgr();
    static ModuleAutoHarvestManager& Mod_AutoHarvestMgr();
    static ModuleCreatureWaitingManager& Mod_CreatureWaitingMgr();
    static ModuleFloatingObjectManager& Mod_FloatingObjectMgr();
    static ModuleSpeechBubble& Mod_SpeechBubble();
    static ModuleBlackFriday& Mod_BlackFriday();
    static ModuleStarterPack& Mod_StarterPack();
    static ModuleDiamondPassManager& Mod_DiamondPassMgr();
    static ModuleWeeklyPassManager& Mod_WeeklyPassMgr();
    static ModuleQuestManager& Mod_QuestMgr();
    static ModuleCampManager& Mod_CampMgr();
    static ModuleMail& Mod_Mail();
    static ModuleGacha& Mod_Gacha();
    static ModuleTimeManager& Mod_TimeMgr();
    static ModuleBlackHoleManager& Mod_BlackHoleMgr();
    static ModuleMiniEventManager& Mod_MiniEventMgr();
    static ModuleChestEvent& ModChestEvent();
    static ModuleAttendance& Mod_Attendance();
    static ModuleWeather& Mod_Weather();
    static ModuleInventory& Mod_Inventory();
    static ModuleAncientTemple& Mod_AncientTemple();
    static ModuleLumoraCollection& Mod_LumoraCollection();
    static IFeverBoostController& FeverBoostController();
    static void InitializeFeverBoost();

    // The touch state.
    static eEngineState EngineState();
    /// Tells the event bus, even when the state stays the same.
    static void ChangeState(eEngineState state);
    static eMouseTouchPhase GetMouseTouchPhase();
    /// Does nothing while a popup shows.
    static void SetStateIdle();
    /// A touch on a cell, or on an object that cannot be dragged: the finger may pan the view.
    static void SetStateNavigate();
    /// Ends a drag on the way.
    static void StartStatePinching();
    static void EndStatePinching();
    /// The board ignores touches while any suspension is held. These three are harmless while there is no board.
    static void SetStateSuspend();
    static void SetStateUnsuspended();
    static void ClearStateSuspended();
    /// How many suspensions hold; 0 without a board.
    static int SuspendCount();

    // The selection.
    static Handle<CampObjectBase> SelectedObject();
    static void SelectObject_QuestOnly(CampObjectBase& object);
    static void DeselectCurrentObject();
    /// Whether the press that a control just took was the second half of a double tap on `object`, which it then
    /// carries out: the control came up under the finger after the first tap, as the magnet under the selected thing
    /// does.
    static bool TakeAsSecondTap(CampObjectBase& object);
    static void DeselectCurrentFloatingObject();
    static void DeselectCurrentCreature();
    static void ForceDeselectObject(const Handle<CampObjectBase>& object);
    /// Lets go of the object if it is the dragged one.
    static void OnCampObjectDeselected(CampObjectBase& object);
    static GridHighlight& Module_gridHighlight();
    /// The highlight operations do nothing while the scene has no highlight.
    static void ShowGridHighlight(GridHighlight::STATE state, eSizeType size);
    static void ShowGridHighlightWithPainting(const SubCreatureObjSpec& spec);
    static void HideGridHighlight();
    static void PlaceGridHighlight(Vec3 displayPos);
    static void TweenGridHighlight(Vec3 displayPos, float seconds);
    /// Where the outline of the cells that a drag would land on shows; none while it is hidden.
    static std::optional<Rect> GridHighlightBounds();
    static void OnDoubleTapExtractableObject(CampObjectBase& object);
    static void SendCreatureToExtraction(RoruzeBase& creature, CampObjectBase& object);

    // The drag.
    /// The object of the latest drag.
    static Handle<CampObjectBase> HoveringObject();
    /// Whether it is being dragged now. False while there is no board.
    static bool IsHoveringObject(const CampObjectBase& object);
    /// As if the finger were lifted.
    static void ForceTouchEndHoveringObject();
    static void CancelHoveringObject();
    /// Takes the merge guides away, and lets the candidates go back.
    static void CancelGuide();
    static bool RemoveFromPreviousPushedObject(CampObjectBase& object);
    static void SwapFromPreviousPushedObject(CampObjectBase& oldObj, CampObjectBase& newObj);
    /// Moves it to an empty cell, and merges it there if it can.
    static bool MoveCampObject(CampObjectBase& object, CampCell& to);
    /// The pivot cell that the dragged object would take, its grabbed cell under the finger. Null outside the grid.
    static CampCell* GetOffsetAppliedCampCellUnderMousePosition();

    // Coordinates. The first three need no board.
    /// A cell's display position; its z is its y.
    static Vec3 CellPositionToWorldPosition(Vec2Int cell);
    static Vec3 CellPositionToWorldPosition(int x, int y) { return CellPositionToWorldPosition({x, y}); }
    /// From a cell's display position to the middle of its ground.
    static constexpr Vec2 CellMiddle{24, 55.4f};
    /// The middle of a cell's ground, where its outline and what lights it are centred; its z is the cell's.
    static Vec3 CellMiddlePosition(Vec2Int cell);
    /// May lie outside the camp.
    static Vec2Int WorldPositionToCellPosition(Vec3 world);
    /// Whether the middle of a cell's ground shows where the HUD leaves the board's view open; false with no board
    /// or camera.
    static bool ShowsInTheOpen(const CampCell& cell);
    /// Those of the cells that show in the open, or all of them when none does: where the game may choose among
    /// cells, it puts what it makes where the player sees it and can tap it.
    static std::vector<CampCell*> InSightIfAny(const std::vector<CampCell*>& cells);
    /// The middle of the display positions of a footprint.
    static Vec3 GetLumoraMiddlePosition(Vec3 pivot, Vec2Int size);
    static Vec3 ScreenToWorldPoint(Vec2 screenPoint);
    static Vec3 GetTouchWorldPosition();
    static Vec3 GetOffsetAppliedCampWorldPosition();
    static Vec2Int GetCampCellRawCoordinateUnderMousePosition();
    static CampCell* GetCampCellUnderMousePosition();
    /// Null while no camp is built, or there is no board.
    static CampBase* GetCamp();
    /// Null outside the grid.
    static CampCell* GetCampCell(int x, int y);
    static CampCell* GetCampCellOnCoordinate(Vec2Int cell) { return GetCampCell(cell.x, cell.y); }
    static CampCell* GetNearestCampCell(Vec3 world);
    static int CampWidth();
    static int CampHeight();

    // The camera.
    static Camera& WorldCamera();
    /// Where the scene's main camera looks, board or not; the world's origin while there is none.
    static Vec3 MainCameraPosition();
    /// Whether the player can pan and zoom.
    static void SetTouchEnabled(bool enabled);
    static void SetTouchModuleEnabled(bool enabled) { SetTouchEnabled(enabled); }
    static void SetWorldCameraModuleProperty(float x, float y, float size);
    static void SetTweenMoveWorldCameraModule(float duration, float x, float y, Ease ease = Ease::OutQuad);
    static void SetTweenZoomWorldCameraModule(float duration, float size);
    static void SetTweenZoomWorldCameraModuleWithEase(float duration, float size, Ease ease);
    /// These three hold one suspension until they call back. The first moves and zooms as `ease` says.
    static void SetCameraFocusOnPoint(float duration, float postDelay, float x, float y, float size,
                                      Callback<> onComplete = {}, Ease ease = Ease::OutQuad);
    static void SetCameraFocusOnPointWithTween(float duration, float x, float y, float size, Ease ease,
                                               Callback<> onComplete = {});
    static void SetCameraFocusMoveZoom(const CameraFlight& flight, float x, float y, Callback<> onComplete = {});

    // Merging.
    /// The group that `object` (with none, the dragged one) would form at `origin`, itself first.
    static Objects PreSelectMergeableObjects(CampCell* origin, Handle<CampObjectBase> object, const Objects& exclude,
                                             bool checkCombo);
    /// Whether the latest such search found an equal object under the footprint itself.
    static bool IsOverlapMerge() { return Registered()->_bOverlapMerge; }
    static void ShowMergeGuide(CampCell& origin, const Objects& group);
    static bool CheckAndMerge(Handle<CampObjectBase> pivot, CampCell* pivotCell, int combo, Objects group);
    static bool CheckInstantMerge(CampCell* origin, Handle<CampObjectBase> object);
    /// Puts the results of merges that are still playing on the board at once, then lands the heal still in flight:
    /// that of those merges and that of the orbs thrown before.
    static void FinishPendingResults();
    /// `FinishPendingResults`, for the save.
    void DeliverPendingResults() override { FinishPendingResults(); }
    /// Empty when it cannot be made.
    static Handle<CampObjectBase> TryCreateMysteriousSeal(int contentsID);
    static void PlayLumoraDiscoverEffect(CampObjectBase& object);

    // Placing new objects. An object that was made is never lost: without room it becomes a bubble.
    /// These three drop the object from above, and return it unless it could not be made or became a bubble.
    static Handle<CampObjectBase> MakeAndDropFromShopBubblingGuranteed(int objectID, eAttachType attachType);
    static Handle<CampObjectBase> MakeAndDropToCameraPositionFromShopBubblingGuranteed(int objectID,
                                                                                       eAttachType attachType);
    /// A house dropped as the shop drops it: without a free cell one lesser object goes into a bubble to make room,
    /// and without even that the house itself floats.
    struct DroppedHouse {
        /// Standing on its cell; empty when it floats or could not be made.
        Handle<CampObjectBase> house;
        bool floats = false;

        bool WasMade() const { return house || floats; }
    };
    static DroppedHouse MakeAndDropHouseWithPriorityDisplacement(int objectID, eAttachType attachType);
    /// Drops an object made already as the shop drops what it sells: near the house, else into a bubble. Whether it
    /// stands on a cell.
    static bool DropFromShopBubblingGuranteed(const Handle<CampObjectBase>& object, eAttachType attachType);
    struct DroppedItems {
        /// Those that found a cell.
        Objects objects;
        /// Of the last of them, or else of the bubbles.
        Vec3 position{0};
    };
    static DroppedItems MakeAndDropShopItemBubblingGuranteed(int objectID, int count, eAttachType attachType);
    /// Near the origin, or without one anywhere. Returns the last.
    static Handle<CampObjectBase> MakeAndLocateItem(int objectID, int count, CampCell* origin, eAttachType attachType,
                                                    int fixedQuestID = 0);
    /// Makes nothing when there is no room. For all the others, false can mean "made, as a bubble".
    static bool TrySpawnAndMoveObjectToNearCellBubblingGuranteed(CampCell* origin, int objectID,
                                                                 eAttachType attachType);
    static bool TrySpawnAndMoveObjectToTargetCellBubblingGuranteed(CampCell* origin, CampCell* cell, int objectID,
                                                                   eAttachType attachType);
    /// The same two, telling a bubble apart from an object that was never made.
    static ePlacement SpawnAndMoveObjectToNearCell(CampCell* origin, int objectID, eAttachType attachType);
    static ePlacement SpawnAndMoveObjectToTargetCell(CampCell* origin, CampCell* cell, int objectID,
                                                     eAttachType attachType);
    /// Both return the new object if it now stands on the cell. "Force" accepts a locked cell.
    static Handle<CampObjectBase> TrySpawnAndSetObjectToTargetCellBubblingGuranteed(CampCell* cell, int objectID,
                                                                                    eAttachType attachType);
    static Handle<CampObjectBase> TrySpawnAndForceSetObjectToTargetCellBubblingGuranteed(CampCell* cell, int objectID,
                                                                                         eAttachType attachType);
    static bool TrySetObjectToCellBubblingGuranteed(CampObjectBase& object, CampCell* cell, eAttachType attachType);
    static bool TryForceSetObjectToCellBubblingGuranteed(CampObjectBase& object, CampCell* cell,
                                                         eAttachType attachType);
    static bool TryObjectMoveToTargetCellBubblingGuranteed(CampObjectBase& object, CampCell* origin, CampCell* cell,
                                                           eAttachType attachType);
    /// Without room, leaves the object as it is.
    static bool TryDropObjectToNearCellNotBubbling(Vec3 dropPosition, CampObjectBase& object, eAttachType attachType);
    static bool TryMakeBubbledObjectReward(int objectID, eRewardPostion position);

    // The objects of the current camp. Level 0 stands for any; `filterDeadCell` keeps those on usable land.
    static Handle<CampObjectBase> FindLowestLevelObjectInChain(int chainID);
    static Handle<CampObjectBase> FindLowestLevelObjectinChain(int chainID) {
        return FindLowestLevelObjectInChain(chainID);
    }
    static Objects GetCampObjects(int chainID, int level, bool filterDeadCell);
    static Objects GetCampObjectsFromChainType(eChainType chainType, int level, bool filterDeadCell);
    /// Those of the list that stand on usable land.
    static Objects GetCampObjects(Objects objects);
    static bool HasCampObject(const std::vector<int>& objectIDs);

    // Missions and their angel. The first six act in the main camp only.
    static void StartBonusMission();
    static bool IsInitMission();
    static void SetNextMissionDelay(float seconds);
    static void DeleteMission(int missionuid);
    static void CheckMissionIslandComplete();
    /// Something that came onto the board in play, not by a merge, may be the tree of life a healed island waits for.
    static void CheckMissionIslandCompleteByLanding();
    static void CheckMissionCloudState();
    static void SetMissionCleared(Callback<> onComplete);
    /// Lets go of the touch, the drag and the selection.
    static void OnMissionCleared();
    /// Empty when the scene has none.
    static Handle<Module_missionAngel> MissionAngel() { return Registered()->_missionAngel; }
    /// The light that stands where she will come down while she is awaited; hidden otherwise. Empty without a scene.
    static Handle<SceneObject> AngelHerald() { return Registered()->_angelHerald; }
    /// After a delay the angel counts as awaited until she shows.
    static void ShowMissionAngel(Vec3 displayPos, float delay);
    static void ShowAngel(Vec3 displayPos);
    /// She plays her activation, and is gone at its end.
    static void HideMissionAngel();
    /// Where the creatures gather around her.
    static std::vector<Handle<SceneObject>> GetMissionAngelPivot();
    /// Shown, or about to be. False while there is no board.
    static bool IsShowAngel();
    static void SetWaitAngle(bool isWaiting);
    static void InitMissionAngelModule();
    static void SetPlayShowMissionAngelModule(Vec3 displayPos);
    static void SetPlayActivateMissionAngelModule();

    // Effects.
    /// Deselects everything, and asks the HUD to hide or to come back.
    static void DispatchUIEnableEvent(bool enable);
    static void SetPlayCanvasEffect(ModuleCanvasEffectManager::eType type, Callback<> onComplete = {},
                                    std::function<std::string()> words = {});
    static void SetAllCreatureAlseep();
    /// What the all-asleep banner says, in the language shown: who sleeps now, by name.
    static std::function<std::string()> AllAsleepWords();
    /// These three hide the HUD until their announcement has played.
    static void PlayMakeDioramaEffect(Vec3 target, std::vector<int> areaIDs, Callback<> callback);
    static void PlayTier2DiscoverEffect(const CampObjectBase& nest);
    static void PlayChestEventClearedEffect(Callback<> onComplete);
    static void PlayEventNextRewardTierAreaPreviewEffect(int goalAreaID);
    static void PlayCCClearDioramaQuestPreviewEffect(Vec3 target);
    /// A negative `postDelay` is the usual one.
    static void PlayMoveAndZoomCamera(Vec3 target, float postDelay, Callback<> callback = {});
    static void SendLocalPushNotification(const std::string& title, const std::string& text, int id, int seconds);

private:
    friend class BoardSelection;
    friend class BoardTouch;
    friend class ObjectDrag;

    /// Whether the view moved or zoomed at all, for the analytics of the first session. Never cleared.
    struct CameraUse {
        bool isPreviousSet = false;
        Vec3 previousPosition{0};
        float previousZoom = 0;
        bool isScrolled = false;
        bool isZoomedIn = false;
        bool isZoomedOut = false;
    };

    static BoardTouch& Touch();
    static ObjectDrag& Drag();
    static BoardSelection& Selection();

    void CorvantaDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void CreateModules();
    void DestroyModules();
    void CreateModule(CampModuleSlot slot);
    void DestroyModule(CampModuleSlot slot);
    template <typename Call>
    void ForEachModule(Call call);

    void InitParam(const std::optional<CampInitParam>& param);
    void InitObservers();
    void OnTotalCreaturePowerChanged();
    Routine DioramaClearCoroutine(std::vector<int> areaIDs);
    /// The flight of `PlayMoveAndZoomCamera`, which looks a little above its target.
    void MoveAndZoomTo(Vec3 target, float postDelay, Callback<> callback);
    Routine ShowAngelAfter(Vec3 displayPos, float delay);
    /// She comes down on a place already chosen to show her.
    static void ShowAngelAt(Vec3 place);
    void ShowAngelHerald(std::optional<Vec3> place);
    void SendFirstPlayLocalPush();
    void UpdateCameraUse();
    void UpdateState(float dt);
    void StartStateSuspend();
    void EndStateSuspend();
    void ClearStateSuspend();

    std::vector<Handle<CampEngineModule>> _listModules;
    bool _isInited = false;
    Handle<Module_missionAngel> _missionAngel;
    Handle<SceneObject> _angelHerald;
    bool _bWaitAngel = false;
    Handle<GridHighlight> _gridHighlight;

    eEngineState _currentState = eEngineState::IDLE;
    /// The reasons for which the board ignores touches. It may go below 0, which a tutorial relies on.
    int _intSuspendCount = 0;
    std::unique_ptr<BoardTouch> _touch;
    std::unique_ptr<ObjectDrag> _drag;
    std::unique_ptr<BoardSelection> _selection;
    std::unique_ptr<IFeverBoostController> _feverBoostController;
    CameraUse _cameraUse;
    Tween _gridHighlightTween;

    bool _bOverlapMerge = false;
    /// The merge guides on display, and the candidates that lean towards the target cell.
    std::vector<Handle<CampPoolItemContainer>> _listGuide;
    Objects _listPullABit;
    std::vector<std::shared_ptr<PendingMerge>> _pendingMerges;

    /// This board's setting of the flight: it ends as close as a lesson looks, where the widgets over an object
    /// still show.
    CameraFlight _moveAndZoom{.zoomInSize = 500};
    RoutineHandle _dioramaCoroutine;
    /// Offers the pending results to the save for as long as the engine lives.
    ServiceSlot<PendingResultsDelivery>::Binding _pendingResultsSlot;
};
