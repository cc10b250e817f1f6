#pragma once

// A creature lives inside its state machine. Other features fire its transitions or call its orders; they never set a
// state. The rules the machine keeps:
//
// - A transition fired from an enter action or a state's routine is taken at once; one fired from an exit action is
//   dropped. So exits only tidy up: they release a target, put down what is carried, stop a walk.
// - Each state's routine, walk and tween ends when the state is left, so nothing of a former state moves the creature.
// - The factory pools creatures. A pooled one keeps its spec, skin and machine; everything else starts again.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/EnumNames.h"
#include "base/Owner.h"
#include "core/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class CampCell;
enum class eAttachType;
class CampObjectBase;
class CampPoolItemContainer;
class CreatureHouse;
class CreatureSkin;
class FloatingHighlight;
class ParticleEmitter;
class RandomSource;
struct CreatureSpec;
struct SCreatureData;

/// A creature on the board: it hatches, roams, harvests, carries the harvest away, tires, sleeps in a house and
/// waits there while the board has creatures enough.
class RoruzeBase : public Component {
public:
    NAMED_ENUM(STATE, UNKNOWN, INIT_LOAD, INIT_HATCH, INIT_MERGE, INIT_IDLE, IDLE, SELECTED, DRAGING, DRAG_HARVEST,
               WAIT_MOVE_HOME, WAIT_ING, HARVEST_MOVE_TARGET, HARVEST_ING, HARVEST_MOVE_DROP, HARVEST_WAIT_DROP,
               A_HARVEST_MOVE_TARGET, A_HARVEST_ING, A_HARVEST_MOVE_DROP, ROAMING, SLEEP_MOVE_HOME, SLEEP_ING,
               MOVE_TO_ANGEL, SPEECH_BUBBLE, DESPAWN);
    NAMED_ENUM(TRANSITION, UNKNOWN, INIT_FINISH, CANCEL, SELECT, UNSELECTED, DRAG_BEGINS, DRAG_ENDS, RELEASE_ON_OBJECT,
               NO_STAMINA, CONTINUE_SLEEP, ORDER_HARVEST, ROAMING, AUTO_HARVEST, HOME_WAIT, HARVESTABLE, ARRIVED,
               WAIT_FINISH, HOME_DESTROY, HARVEST_FINISH, TARGET_GONE, DROP_SUCCESS, DROP_FAIL, DROP_ZONE_FOUND,
               SLEEP_FINISH, ON_DESPAWN, NO_CANT_DO, MOVE_TO_ANGEL, SPEECH_BUBBLE, ERROR_OCCURED, RELEASE);
    using CreatureFSM = StateMachine<STATE, TRANSITION>;

    static constexpr float ROAMING_RADIUS_MIN = 200;
    static constexpr float ROAMING_RADIUS_MAX = 400;
    /// `prevHarvestObjectID` before the first harvest.
    static constexpr int NoPreviousHarvest = INT32_MIN;

    // Its life.

    /// Once for each instance: builds the skin, the relic and the machine. Without a spec it stays without them.
    virtual void Initialize(std::shared_ptr<CreatureSpec> spec);
    virtual void ActivateFSM(STATE start);
    /// It has been taken from the pool.
    void OnSpawn();
    /// Unless `isDontSave`, its saved record leaves the save.
    void OnDespawn(bool isDontSave);
    /// The camp is about to be released: a carried harvest is put down.
    void OnRelease();
    /// Enters its present state again.
    void Refresh();
    std::string ToString() const;

    // What the player does to it.

    void OnSelect();
    void OnDeSelect();
    void OnDragBegin();
    void OnDragEnd();
    virtual void OnDragEndOverHarvestObject(CampObjectBase& object);
    void SetPosition(Vec3 position);
    Vec3 GetPosition() const;
    void SetLookDir(bool right);
    /// Flings it there, within the camp. With `isToLandInSight`, once down and at rest, it steps into sight.
    void Throw(Vec3 to, float duration, bool isToLandInSight = false);
    /// Where most of its body is drawn, in the world.
    Rect BodyArea() const;
    /// Where most of the body of a creature standing with its feet at `feet` is drawn.
    static Rect BodyAtFeet(Vec2 feet);
    /// Whether a creature with its feet at `feet`, in the world, stands with both of them on land it is seen on.
    static bool HasFootingAt(Vec2 feet);
    /// Whether a cloud over closed land is drawn over its body, where it reads as lost in the clouds off the land.
    bool IsUnderACloud() const;
    /// Whether a bubble over the board, where it comes to rest, covers its body.
    bool IsUnderABubble() const;
    /// Whether a gauge, plate or label shown over the board covers its body.
    bool IsUnderAWidget() const;
    /// Whether it stands over a thing that wears an arrow asking for a tap, or under the arrow or its name.
    bool IsOnAMarkedThing() const;
    /// Where the next walk about leads: near by, on open land in sight.
    Vec3 GetRoamingTargetPosition() const;
    /// Something has just come down on the board over `area`, in the world. Where its body would hide it, a creature
    /// at rest steps aside; one that has just put it down, or is on a walk about that ends there, steps aside as its
    /// rest begins.
    void GiveWayTo(const Rect& area);
    /// The land under it has just closed to sink away: at rest there, or on a walk about that ends there, it makes
    /// for open land now.
    void LeaveSinkingLand();

    // Orders.

    /// Goes to harvest the object, as the player asked by a double tap.
    void OnOrderHarvest(CampObjectBase& target);
    /// Only when idle: goes to harvest something of its own choice. False when it does not.
    virtual bool OrderAutoHarvest();
    /// Its own fever, on top of one that is running.
    void SetSoloFever(int seconds);
    void StopSoloFever();
    bool IsSoloFever() const { return _isSoloFever; }
    /// Goes to wait in a house at its next idle decision.
    void OrderWaiting();
    /// Leaves the house in which it waited.
    void OnGoOut();
    void MoveToAngel(bool isRight, Vec3 pivotPos, bool showEmote);
    void StartSpeech(int speechId, int duration);
    /// Shows the bubble where it stands. A `speechId` of -1 keeps the text of the speech that was started.
    void ShowSpeechBubbleEffect(int duration, int speechId);
    /// The time it will take to come into view for a speech.
    float GetSpeechStartFactor() const;
    /// In a house, with the saved sleep that is left. False when no house takes it.
    bool ContinueSleep(int remainSleepTime);
    /// Rested: full stamina.
    virtual void OnWakeUp();
    /// Woken by force: it keeps what is left of its sleep for next time.
    void OnSleepDisturbed(float remainSleepSec);
    /// Its sleep is over, but the board has creatures enough: it stays in its house as a waiting creature.
    void OnSleepFinishedToWait();
    /// The house it waits in is gone.
    void OnHomeDestroyed();
    /// A rewarded advertisement has been watched for it.
    void AWakeByWatchAd();
    /// Its house offers to wake it for an advertisement.
    void SetAdAwakeRoruze();

    // What it is and how it is.

    STATE CurrentStateID() const;
    STATE PrevStateID() const;
    /// Awake, not busy, not told to wait, and with stamina.
    bool IsFreeState() const;
    /// Neither asleep nor on its way to sleep.
    bool IsAwakeState() const;
    /// Asleep in its house, or on its way there.
    bool IsSleeping() const { return !IsAwakeState(); }
    virtual bool IsNeedToSleep() const;
    /// Its harvests become focused bubbles when they find no cell.
    virtual bool IsFocusedHarvestResult() const { return false; }

    const std::shared_ptr<CreatureSpec>& Spec() const { return _spec; }
    Handle<CreatureSkin> Skin() const { return _skin; }
    SceneObject& Pivot() const { return *Require("pivot"); }
    /// Over no land, risen off the ground.
    bool IsFlying() const { return _hoverLift > 0; }
    /// On a walk or a short step of its own.
    bool IsWalking() const { return _walkTween.IsPlaying(); }
    /// Running, as on its way to a tree it was sent to, well above its walking pace.
    bool IsHurrying() const;
    /// Kicking up dust behind it, as it does where it runs fastest on its way to the Spring Angel.
    bool IsRaisingDust() const { return _isRaisingDust; }
    int ChaindID() const;
    int Level() const;
    int Power() const;
    float RecoverySpeed() const;
    int MaxStemina() const;
    int GetMaxStemina() const { return MaxStemina(); }
    /// Its name's string id, as text.
    std::string Name() const;
    int UID() const;

    int GetCurrentStemina() const;
    int CurrentStamina() const { return GetCurrentStemina(); }
    void SetStamina(int stamina);
    void SetCurrentStamina(int stamina) { SetStamina(stamina); }
    void DecreaseStamina();
    /// Whether the player was told, one fetch ahead, of the nap that its stamina now leads to.
    bool IsToldOfComingNap() const { return _isToldOfComingNap; }
    void SetToldOfComingNap(bool isTold) { _isToldOfComingNap = isTold; }
    void RestoreStamina();

    const std::shared_ptr<SCreatureData>& GetCreatureData() const { return _data; }
    void SetCreatureData(std::shared_ptr<SCreatureData> record);
    void SetSleepingHouseUID(int houseUID);
    /// Wakes `seconds` from now.
    void SetAwakeTick(int seconds);
    void SetAwakeTimeInTicks(std::string ticks);
    /// Writes when a tired creature wakes from the nap it is going to take in `house`, or in the house it would go to.
    void WriteComingNapsWakeTime(const CreatureHouse* house = nullptr);
    void SetRemainSleepSec(double seconds);
    int GetSleepDistrubedRemainSec() const;
    void SetSleepDistrubedRemainSec(int seconds);
    void ClearSleepDistrubedRemainSec();
    /// The house it sleeps or waits in, or is on its way to.
    Handle<CreatureHouse> SleepHouse() const { return _sleepHouse; }
    /// What it has harvested and not yet let go of: in the save already, and on a cell only once put down.
    Handle<CampObjectBase> CarriedResult() const { return _harvestResultItem; }
    /// Puts what it carries on its way to a drop cell down at once, on the free cell nearest to `worldPosition`, and
    /// rests: a finger on the thing over its head means that thing, which must then lie where the finger is. False
    /// when it carries nothing there, or no cell is free.
    bool PutDownCarriedResultNear(Vec3 worldPosition);

    // Its looks.

    void EquipRelic(int relicId);
    void UnequipRelic();
    void ShowSkin(bool show);
    /// Keeps the first one it is given.
    void SetHighlight(Handle<FloatingHighlight> highlight);
    void ShowHighlight();
    void HideHighlight();
    void ShowNewCreatureEffect();
    void ShowEmoteEffect();
    void ShowFeverTimeEffect();
    void HideFeverTimeEffect();
    /// A harvest behaviour lets go of it; nothing to do.
    void InteractionCancelByObject(CampObjectBase& /*object*/) {}

protected:
    void Bind() override;
    void Awake() override;
    void Update() override;
    void Hover(bool isFlying);
    void OnDisable() override;
    void OnRecycle() override;

    virtual void OnEnterInitLoad();
    virtual void OnHarvestSuccess();

    CreatureFSM& Fsm() const { return *_fsm; }
    bool HasFsm() const { return static_cast<bool>(_fsm); }
    void Fire(TRANSITION transition);

    /// Cancels the harvest under way, and makes `target` the next.
    void OnHarvestTargetAssigned(CampObjectBase& target);
    void OnHarvestCanceled();
    bool TryGetAutoHarvestTarget(Handle<CampObjectBase>& target);
    int PrevHarvestObjectID() const { return _prevHarvestObjectID; }
    void SetPrevHarvestObjectID(int objectID) { _prevHarvestObjectID = objectID; }

    /// Owns the routines of the present stay in a state.
    Owner _stay;

private:
    void InitSkin();
    void InitRelic();
    void InitFSM();
    using Edges = std::initializer_list<std::pair<TRANSITION, STATE>>;
    /// One row of the machine's table: where each transition leads, and the state's three actions.
    void AddState(STATE id, Edges edges, std::function<void()> enter = {}, std::function<Routine()> update = {},
                  std::function<void(TRANSITION)> exit = {});
    void AddStates();
    void AddHarvestStates();
    void AddRestStates();

    // Idling.
    void EnterIdle();
    void EnterInitIdle();
    Routine CountDownIdle(bool isInit);
    void DecideAfterIdle(bool isInit);

    // Harvesting.
    void EnterApproach();
    Routine ChaseTarget(bool isOrdered);
    void ExitApproach(TRANSITION transition);
    void EnterHarvest();
    Routine Harvest();
    void ExitHarvest(TRANSITION transition);
    Routine CarryToDrop();
    void ExitCarry(TRANSITION transition);
    Routine WaitForDropCell();
    void ExitWaitDrop(TRANSITION transition);
    Routine DragHarvest();
    void ListenToTarget(bool isApproach);
    void StopListeningToTarget();
    void OnTargetEvent(CampObjectBase& object, int evt, bool isApproach);
    bool TryDropItem(CampCell& cell);
    void WrapAndReleaseObject(CampObjectBase& item, Vec3 position, float radius);
    void ResetHarvestResultItem() { _harvestResultItem = nullptr; }
    /// Puts a carried harvest on the nearest free cell, or floats it away.
    void PutDownCarriedResult(eAttachType attachType);
    void FloatAsFocusedBubble();
    Routine SoloFever();
    float FeverSpeedFactor() const;
    float CalcHarvestTime(float objectHarvestTime, float totalBoostRate) const;

    // Moving.
    Routine MoveTo(Vec3 target, float factor);
    Routine Roam();
    Routine WalkHomeToWait();
    Routine WalkHomeToSleep();
    Routine GoToAngel();
    Routine Speak();
    Vec3 GetCameraCenterPosition() const;
    /// The world point under the middle of the screen, moved by `offset` times the spread of a speech's walk.
    static Vec3 CameraCenterPosition(Vec2 offset);
    bool CheckInTheCamera() const;
    /// Of `first` and the points `drawAgain` gives alike, one where a player sees the creature stand after a walk
    /// from `from`; with none on land and `isToLandWhenNone`, the nearest open cell. With `isStayingInSight`, `first`
    /// itself when the creature is seen whole there. With `isPut`, it is to be put there rather than walk, and to be
    /// seen in the view, wherever it is now.
    Vec3 ChooseStandingPoint(Vec3 from, Vec3 first, const std::function<Vec3(RandomSource&)>& drawAgain,
                             bool isToLandWhenNone, const Rect* avoid = nullptr, RandomSource* draws = nullptr,
                             bool isStayingInSight = false, bool isPut = false) const;
    /// A few steps off, at rest, to where its body keeps clear of `area`.
    void StepAside(const Rect& area);
    /// A few steps off, at rest, when where it stands leaves it out of sight: under the HUD or a widget or a bubble,
    /// behind a cloud, over a thing, or partly out of the screen.
    /// With `isAtOnce`, it is put there rather than walk, and into the view from wherever it is, as where it first
    /// shows after a load.
    void StepIntoSight(bool isAtOnce = false);
    /// The step of both, away from `away` when there is one.
    void StepTo(const Rect* away, bool isAtOnce = false);
    /// Each frame of a rest: once the view has moved and stood still again, a creature that the move left under the
    /// HUD or a widget steps into sight; so does one that a bubble comes to rest over.
    void KeepInSightOfTheView();
    /// Ends the walk and the tweens of a state that is left.
    void StopMoving();
    /// Runs while it moves at `speed` well above its pace, and walks again at any other.
    void ShowHurry(float speed);
    /// Well above its walking pace: from here on it runs.
    float HurriedPace() const;
    void RaiseDust(bool isRaised);

    std::shared_ptr<CreatureSpec> _spec;
    Handle<CreatureSkin> _skin;
    Handle<CreatureFSM> _fsm;
    Handle<SceneObject> _shadow;
    Handle<ParticleEmitter> _dust;
    bool _isRaisingDust = false;
    /// Where the selection ring is put, so that it lies around the creature's feet.
    Handle<SceneObject> _ringPivot;
    /// The skin's place at rest, and how far it has risen for a flight over no land.
    Vec3 _pivotRest{0};
    float _hoverLift = 0;
    float _hoverPhase = 0;
    float _hoverHeight = 0;
    std::shared_ptr<SCreatureData> _data;
    Handle<FloatingHighlight> _highlight;

    float _idleDuration = 0;
    bool _waitingOrdered = false;
    CampCell* _dropTargetCell = nullptr;
    Vec3 _pivotPos{0};
    bool _isRightDir = false;
    bool _showEmote = false;
    int _speechId = -1;
    int _speechDuration = 0;
    int _prevHarvestObjectID = NoPreviousHarvest;
    Handle<CampObjectBase> _harvestTarget;
    Handle<CampObjectBase> _harvestResultItem;
    Handle<CreatureHouse> _sleepHouse;

    Tween _moveTween;
    Tween _walkTween;
    /// Where the walk under way ends.
    Vec3 _walkGoal{0};
    /// Where the walk about under way leads.
    Vec3 _roamTarget{0};
    /// What came down where it stands or where its walk about ends, to step aside from as its rest begins.
    std::optional<Rect> _stepAsideFrom;
    std::uint64_t _stepsAside = 0;
    /// The view its place at rest was last judged by, the view of the frame before, and how long that has stood.
    std::optional<Rect> _restView;
    std::optional<Rect> _lastView;
    float _viewStillSeconds = 0;
    /// Whether a bubble at rest covered it when its place was last judged, so that it steps out as one comes over it.
    bool _wasUnderABubble = false;
    /// The same for the widgets shown over the board.
    bool _wasUnderAWidget = false;
    /// And for the things that wear an arrow.
    bool _wasOnAMarkedThing = false;
    bool _isToldOfComingNap = false;
    /// Ends the listeners on a harvest target.
    Owner _targetWatch;
    Handle<CampPoolItemContainer> _itemFeverTime;
    RoutineHandle _soloFever;
    int64_t _soloFeverTime = 0;
    bool _isSoloFever = false;
};
