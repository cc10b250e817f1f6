#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/sources/FloatingObjectCounts.h"
#include "board/extras/floating/BubbleSpawnInfo.h"
#include "board/extras/floating/FloatingObj.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"

class CampCell;
class CampObjectBase;
class FloatingHighlight;
class Template;

/// Owns what floats over the current camp: restores and pools it, wraps objects that find no cell into bubbles, sends
/// seeds and balloons across the sky, and runs the touch. Each group of operations has a source file of its own.
class ModuleFloatingObjectManager final : public CampEngineModule, public FloatingObjectCounts {
public:
    using FloatingList = std::vector<Handle<FloatingObj>>;
    using Objects = std::vector<Handle<CampObjectBase>>;

    /// From this many on, bubbles stand still.
    static constexpr int MAX_BUBBLE_COUNT = 20;
    static constexpr int SEED_START_LEVEL = 9;
    /// The seeds of a player's life that carry an arrow.
    static constexpr int SEED_TUTORIAL_COUNT = 8;
    static constexpr float SEED_INTERVAL_TIME_MIN = 1;
    static constexpr float SEED_INTERVAL_TIME_MAX = 3;
    /// The seeds of a wave: from the first up to, but not with, the second.
    static constexpr int SEED_COUNT_MIN = 2;
    static constexpr int SEED_COUNT_MAX = 5;
    static constexpr float AUTOSPAWN_BASE_X = -2000;
    static constexpr float AUTOSPAWN_X_MIN = -200;
    static constexpr float AUTOSPAWN_X_MAX = 200;
    static constexpr float AUTOSPAWN_Y_MIN = -300;
    static constexpr float AUTOSPAWN_Y_MAX = 300;
    static constexpr int EVENT_BALLON_MAX_COUNT = 1;
    static constexpr float EVENT_BALLOON_DELAY_TIME = 600;
    /// Ad balloons a day.
    static constexpr int ADS_DIAMOND_MAX = 2;
    static constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

    void Construct() override { _counts = ServiceSlot<FloatingObjectCounts>::Binding(*this); }
    void Init() override;
    void PostInit() override;
    void OnModuleUpdate(float dt) override;
    void Release() override;
    void Destroy() override;

    // Making and removing.

    /// Shows a record, without adding it to the save.
    Handle<FloatingObj> CreateFloatingObj(std::shared_ptr<SFloatingData> data, bool isTutorial);
    /// A new one, saved. Given no list at all, it carries what its type carries by default.
    Handle<FloatingObj> AddObject(eFloatingObjType type, Vec3 spawnPos,
                                  const std::optional<SFloatingData::Objects>& objectDatas = std::nullopt,
                                  bool isTutorial = false);
    /// Also ends the touch.
    void RemoveFloatingObject(FloatingObj& obj);
    void DisapearMoveObj(FloatingObj& obj);
    /// The balloon's advertisement has been watched.
    void adsBalloonCallback(Handle<FloatingObj> obj);

    /// In the order of their making.
    const FloatingList& FloatingObjs() const { return _floatingObjs; }
    FloatingList GetBubbles() const;
    /// The bubbles that have come to rest where they show: neither thrown, nor gathered, nor held by a finger.
    FloatingList GetRestingBubbles() const;
    bool IsOverflowBubbleCount() const;
    /// Whether the player is popping bubbles: one is still up, and a press came down on one, or just beside one,
    /// within `seconds`.
    bool IsPoppingBubbles(double seconds) const;
    int CountFloatingObjectType(eFloatingObjType type) const override;
    /// These three ask about the contents.
    bool IsExistsObj(int objectID) const;
    FloatingList GetFloatingListByType(eChainType type) const;
    FloatingList GetFloatingListByChainId(int chainID) const;

    // The touch.

    void OnSelect(Handle<FloatingObj> obj);
    /// Every frame while one is held.
    void OnHovering(float dt);
    /// The selected one.
    Handle<FloatingObj> TryGetFloatingObject() const { return _curObj; }
    void ShowHighlight(Handle<SceneObject> parent);
    void HideHighlight();
    /// Forgets the selection, and gives the board back.
    void ReleaseObject(const Handle<FloatingObj>& obj);
    void DeselectCurrentFloatObject();
    /// The tap: lets the contents out if they all find a cell.
    void OnClickFloatingObject(const Handle<FloatingObj>& obj);
    /// Whether a tap on a bubble would let out what it holds now: each thing looks for its cell as the tap's own do.
    bool HasRoomToLetOut(const FloatingObj& bubble) const;
    /// A thing that comes down onto the board before the player's eyes, bought, given or caught from a seed: once it
    /// stands on its cell, a bubble at rest over it makes room, as for a Life Spark, so that the player sees what they
    /// got.
    void MakeRoomFor(const Handle<CampObjectBase>& thing);

    // Wrapping. The objects leave the board, and their handles go empty. A relic joins the collection instead.

    /// Without a place, over the emptiest house. A seal gets a seal bubble.
    Handle<FloatingObj> SpawnExceptionMakeBubble(Handle<CampObjectBase> obj, float radius,
                                                 std::optional<Vec3> spawnPos = std::nullopt);
    /// Up to four share a bubble; each seal has its own.
    FloatingList SpawnExceptionMakeBubbles(const Objects& objs, Vec3 spawnPos, float radius, bool isTutorial = false);
    FloatingList SpawnExceptionMakeBubblesReward(eFloatingObjType bubbleType, const Objects& objs, Vec3 spawnPos,
                                                 float radius);
    Handle<FloatingObj> SpawnFocusedHarvestBubble(Handle<CampObjectBase> obj, Vec3 pos);
    /// Null, and logged, for an object without a record.
    static std::shared_ptr<SCampObjectData> DetachCampObjectData(CampObjectBase& obj);
    /// Comes down about `radius` of `throwPos`, apart from the other bubbles, over the land or at its edge, never under
    /// the HUD of the view that the camera comes to and in it where its land has room, off the islands' land, over
    /// free land before the player's things; on the place itself where that has room.
    void AddBubbleAndThrow(const BubbleSpawnInfo& info, Vec3 throwPos, float radius);
    /// Throws a bubble in `seconds` to a point of the disc of `radius` about `place`, chosen there as a cleared
    /// island's bubbles choose theirs; the point drawn at random is the first of those weighed. It keeps off
    /// `tapped`, where the player's finger has just opened what it came out of: a second tap there would pop it.
    void ThrowNear(const Handle<FloatingObj>& bubble, Vec2 place, float radius, float seconds, const Rect& tapped);
    static std::vector<Vec3> MakeBubbleThrowPath(Vec3 spawnPos, Vec3 throwPos, float radius);
    /// Whether a bubble at `point` rests over land, or at its edge, rather than out in the sky: its middle lies over a
    /// cell for which `isLand` holds, or within `margin` of one.
    static bool LiesByLand(Vec2 point, float margin, const std::function<bool(Vec2Int)>& isLand);
    /// Moves the bubbles at rest whose touch area overlaps `area` to the nearest place apart and in the open that
    /// leaves it uncovered, so that a tap on what a lesson's arrow shows there reaches it rather than popping a bubble.
    void MoveBubblesAsideFrom(const Rect& area);
    /// A lesson's hand shows its move over `area`: the bubbles step aside from it as above, and creatures keep off it
    /// until the hand goes.
    void MarkLessonMove(const Rect& area);
    void ForgetLessonMove() { _lessonMove.reset(); }
    /// The cells of the move that a lesson's hand shows, while it shows.
    const std::optional<Rect>& LessonMove() const { return _lessonMove; }
    /// The bubbles of `bubbles` at rest that the HUD stands over, or will once the view has glided where the game takes
    /// it, move to where it leaves them whole, or out of that view, by the rules of a landing. One that has no such
    /// place to go, that the first lessons keep where it is, or that the pointer stands over, stays, and the HUD gives
    /// way to it. `atOnce` puts them there without a flight, as when the camp opens and nobody has seen them yet. Those
    /// that have just `landed` where their landing put them keep by the land in sight first, as it did.
    void KeepBubblesClearOfTheHud(const FloatingList& bubbles, std::string_view reason, bool atOnce = false,
                                  bool landed = false);
    /// Keeps the bubbles at rest off `marked` for as long as it wears a lesson's arrow or hand; told when one shows.
    void KeepBubblesOff(Handle<CampObjectBase> marked);
    /// The things that have worn a lesson's arrow or hand since the bubbles were last kept off them: those that still
    /// wear one are among them.
    const std::vector<Handle<CampObjectBase>>& MarkedThings() const { return _marked; }
    /// The magnet: stacks all that are equal to `target` into it.
    void GatherFloatingObjects(Handle<FloatingObj> target);

    // The sky.

    /// Whether an id that an object releases is a flake or a seed, rather than a board object.
    static bool IsFloatingObject(int type);
    /// Sends such a thing into the sky a little above `origin`, where the object that releases it stands.
    void ReleaseFrom(int type, Vec3 origin);

    /// Starts the seeds and the event balloon, once the player is far enough.
    void ReadyToAutoSpawn();
    /// One frame of the seeds' or the event balloon's timer.
    void CheckAutoSpawn(float dt, eFloatingObjType type);
    void ResetAutoSpawnDelay(eFloatingObjType type);
    /// One seed or balloon in the sky, left of the board. For a seed: whether more of its wave are to come.
    bool AutoSpawn(eFloatingObjType type);
    bool IsReadyAutoSpawn() const { return _isReadyAutoSpawn; }
    bool IsAdsDiamondEnable() const;
    void SpawnAdsBalloon();

    /// Which creatures a look takes in: all, those at work on a harvest, or those just out of an egg or a merge.
    enum class WhichCreatures { All, AtWork, JustOut };
    /// Where those creatures of the camp show now.
    static std::vector<Rect> CreatureAreas(WhichCreatures which = WhichCreatures::All);
    /// Where the thing that the player drags over the board shows, and the outline of the cells where it would land;
    /// none while nothing is dragged.
    static std::vector<Rect> HeldAreas();
    /// Where a bubble takes a touch.
    static Rect CoveredBy(const FloatingObj& bubble);
    /// Where the glass of a bubble at rest at `at` shows, a little wider than it takes a touch: the gauges and names on
    /// the board step aside from it, so a landing keeps it off them.
    static Rect GlassAt(Vec2 at);
    /// The areas of the things that wear a lesson's arrow or hand and stand on the board, which bubbles keep off.
    std::vector<Rect> MarkedAreas() const;
    /// Where the Life Sparks on open land show. A spark shows through a bubble's glass, yet a tap there pops the
    /// bubble: bubbles come down off them and make room for them.
    static std::vector<Rect> SparkAreas();

private:
    /// Where a bubble comes down about `throwPos`; never with its touch area over any of `uncovered`. A bubble that
    /// moves on from where it rests, `isMovingOn`, takes the nearest place that keeps it clear, in view or not, rather
    /// than one in view farther off, and stays whole in view if it was. `isSound` tells whether the place is apart
    /// from the others, by the land and clear of the HUD: a bubble at rest moves only to such a place. One moving
    /// `asideFromItsMark` does not count the marked thing under it among the things it lay over. One that
    /// `keepsToPlace` comes down within `radius` whatever it finds there. One moved `hudFirst`, as when the camp opens
    /// or the view glides, keeps whole in the open view before it keeps by the land in sight.
    Vec2 ChooseLanding(const FloatingObj& thrown, Vec2 throwPos, float radius, Vec2 drawn,
                       std::span<const Rect> uncovered = {}, bool isMovingOn = false, bool* isSound = nullptr,
                       bool asideFromItsMark = false, bool keepsToPlace = false, bool hudFirst = false) const;
    /// Throws a bubble at rest to `to`, or puts it there `atOnce`, and logs why.
    void MoveResting(const Handle<FloatingObj>& bubble, Vec2 to, std::string_view reason, bool atOnce = false);
    /// Keeps the bubbles at rest off the things that wear a lesson's arrow or hand, whichever came there first.
    void KeepBubblesOffMarkedThings();
    /// Keeps the bubbles at rest off the move that a lesson's hand shows. One that the hand's move found under a
    /// finger that had just pressed beside it stayed then; once the finger rests it steps aside, or the press that the
    /// hand asks for would pop it.
    void KeepBubblesOffTheLessonMove();
    /// Keeps the bubbles at rest off the Life Sparks on the board. A spark shows through the glass as if it lay in
    /// front, yet a tap there pops the bubble: the bubble makes room for it, by the rules of a move aside, where a
    /// short way takes it and it still shows whole in the open.
    void KeepBubblesOffSparks();
    /// Keeps the bubbles at rest off the creatures at work on a harvest, as off a Life Spark: the creature and its
    /// gauge would show through the glass as if caught in it; and off those that have just come out.
    void KeepBubblesOffWorkingCreatures();
    /// Keeps the bubbles at rest off the things given room for that have come to stand on their cells.
    void KeepBubblesOffNewcomers();
    /// Thins each bubble drawn over the thing the player drags or over the outline of where it would land, and
    /// brings the others back whole: the player sees what they hold and where it goes, and a tap still reaches the
    /// bubble as it would.
    void ThinOverWhatIsHeld();
    /// Moves each of `resting` that covers one of `areas` aside from all of them, the least way, for `reason`; as
    /// `MoveAside` says of `isNewToThePlayer`.
    void MoveRestingAsideFrom(const FloatingList& resting, std::span<const Rect> areas, std::string_view reason,
                              bool isNewToThePlayer = false);
    /// Throws a bubble at rest over one of `areas` to the nearest place apart and in the open that leaves all of them
    /// uncovered, with room for the marks' names to grow as the view zooms out, and no creature under it; one that has
    /// nowhere to go is not asked again until it moves; one that the pointer stands over stays while it does, and one
    /// in sight of a view that the player moved stays until the game moves the view. It returns whether the bubble
    /// moves. One that `staysNear` goes only the least way, and only where it shows whole in the open part of the view.
    /// Where `isPressAskedUnder`, a lesson asks for the next press there, and a press beside the bubble a moment ago
    /// does not keep it. Where `isNewToThePlayer`, what it covers has just come out and the player looks for it: the
    /// player's sight and the pointer do not keep it. Where `isLessonsTarget`, a lesson asks the player to act on what
    /// it covers: the player looks for that, not for the bubble, and neither their sight nor the pointer keeps it.
    bool MoveAside(const Handle<FloatingObj>& bubble, std::span<const Rect> areas,
                   std::string_view reason = "a lesson marks what lies under it", bool staysNear = false,
                   bool isPressAskedUnder = false, bool isNewToThePlayer = false, bool isLessonsTarget = false);
    /// Whether a bubble taking a touch over `covered` lies whole in the open part of the view.
    static bool IsWholeInTheOpen(const Rect& covered);
    /// Whether the player is pressing, or pressed so lately that they may be tapping on: the game's own moves of a
    /// resting bubble wait until the finger has rested, so that what they tap is where they saw it.
    bool IsPlayerTapping() const;
    /// Whether the player may be reaching for the bubble, and it keeps its place: the pointer, over no widget, stood
    /// over it when the player last moved or pressed it, or a press came down on it or near it a moment ago. A pointer
    /// that a glide of the game's carries over a bubble does not reach for it; one aimed at a bubble still does after
    /// the glide.
    bool IsReachedFor(const FloatingObj& bubble) const;
    /// A press came down on the bubble or near it a moment ago.
    bool IsPressedNear(const FloatingObj& bubble) const;
    /// The pointer, over no widget, stood over the bubble when the player last moved or pressed it.
    bool IsPointedAt(const FloatingObj& bubble) const;
    /// The middle of the bubble that `where`, in the world, is on or within half a bubble's width of, the nearest
    /// where there are several; none when it is beside none.
    std::optional<Vec2> MiddleOfTheBubbleBeside(Vec2 where) const;
    /// Whether the bubble shows in the open part of a view that the player moved by hand, and the game has not moved
    /// since: the player pans to what they mean to tap, and it keeps its place.
    static bool IsInThePlayersSight(const FloatingObj& bubble);
    /// Whether `whole` lies partly under the HUD in the view that the camera is coming to: neither whole in its open
    /// part nor wholly off it.
    static bool IsUnderTheComingHud(const Rect& whole);
    static std::vector<Vec3> MakeBubbleThrowPathTo(Vec3 spawnPos, Vec2 target, float throwDepth);
    /// Floating things stand in front of the board, at some depth of their own.
    static float RandomDepth();
    /// Where a released flake or seed appears, from the object that releases it.
    static Vec2 GetPositionMargin(int type);
    void CreateRoot();
    void RestoreSavedObjects();
    void StillBubblesIfTooMany();
    /// False when it is in the pool already.
    bool ReturnToPool(FloatingObj& obj);
    FloatingList Where(const std::function<bool(const FloatingObj&)>& match) const;

    void Drag(FloatingObj& obj);
    void EndTouch(const Handle<FloatingObj>& obj, float dt);
    void ThrowHoveringObject(FloatingObj& obj, float dt) const;
    void OnLongPress(const Handle<FloatingObj>& obj);

    /// The board objects of a tap. Those of a stack are copies of its next one.
    Objects LoadContents(const FloatingObj& obj) const;
    bool PlaceBubbleContents(CampCell* near, const Objects& loaded) const;
    bool PlaceDropContents(const Objects& loaded, Vec3 position) const;
    static bool IsvalidateRelocated(CampCell* cell, CampObjectBase& obj);
    /// What a thing asks of the land it comes down on: its size, and whether it is a creature house, which keeps off
    /// the islands.
    struct Footprint {
        Vec2Int size;
        bool isHouse = false;
    };
    /// The free cell nearest `near` where a thing comes down, or null where that cell is the statue's or a storage
    /// island's, which take nothing that a bubble lets out.
    static CampCell* RelocationCell(CampCell* near, Footprint footprint);
    /// Whether things of these footprints all find a cell about `near`: the larger first, each where it comes down,
    /// then the one-cell things on the free cells that the larger leave.
    static bool HasRoomFor(CampCell* near, std::span<const Footprint> footprints);
    void RelocateObject(eFloatingObjType type, const Objects& placed, Vec3 targetPos) const;
    /// Sends loaded objects back to the factory's pool; the floating object keeps their records.
    static void CancelRelocate(Objects& loaded);
    static void CheckMissionClear(const Objects& placed, Vec3 position);

    FloatingList WrapAll(eFloatingObjType type, const Objects& objs, Vec3 spawnPos, float radius, bool isTutorial);
    static std::vector<SFloatingData::Objects> SplitAndPackageBubbleItems(const Objects& objs);
    Handle<FloatingObj> WrapAlone(eFloatingObjType type, CampObjectBase& obj, Vec3 position);
    /// Bubbles made to rest where they are made; they are kept apart from the others once the frame's callers have
    /// had their say, for some throw theirs on at once.
    Handle<FloatingObj> MadeToRest(Handle<FloatingObj> made);
    /// A bubble made where it would stand over another's glass, as one wrapped after another at one place, moves on by
    /// the rules of a landing until both show whole; the first lessons keep theirs where they are made.
    void KeepMadeBubblesApart();
    void KeepApart(const Handle<FloatingObj>& made);

    void CheckAutoSpawnSeed(float dt);
    void CheckAutoSpawnEventBalloon(float dt);
    void PrepareSeedWave();
    bool TakeSeedArrow();
    void InitAutoSpawn();
    void InitAdsDiamond();
    void ResetAdsDiamond(const std::string& now);

    Handle<SceneObject> _root;
    const Template* _prefab = nullptr;
    Handle<FloatingHighlight> _highlight;
    std::deque<Handle<FloatingObj>> _pooledFloatingObjs;
    FloatingList _floatingObjs;

    Handle<FloatingObj> _curObj;
    /// Bubbles over a marked thing that found nowhere else to go, and where they were then: they are not asked again
    /// until they move.
    std::vector<std::pair<Handle<FloatingObj>, Vec2>> _staysOverMark;
    /// The things that wear a lesson's arrow or hand, or did until lately: only these are looked at.
    std::vector<Handle<CampObjectBase>> _marked;
    /// The things given room for that are still on their way down to their cells, or still under a bubble.
    std::vector<Handle<CampObjectBase>> _comingDown;
    std::optional<Rect> _lessonMove;
    /// Bubbles that moved aside from a marked thing, and the thing: each moves from it once, and is not moved again
    /// for it when its mark's name grows over the bubble as the view zooms out.
    std::vector<std::pair<Handle<FloatingObj>, Handle<CampObjectBase>>> _movedAsideFrom;
    /// The bubbles have come back from the save and have not yet been looked at in the view that the camp opens on:
    /// they lie where an earlier view left them, which may be under this one's HUD or past the window's edge.
    bool _isRestoredUnlooked = false;
    /// Where the view was coming to at the last frame, and its size there.
    Vec2 _comingView{0};
    float _comingSize = 0;
    /// The window's size at the last frame, in pixels.
    Vec2 _screenSize{0};
    /// The bubbles on their way at the last frame.
    FloatingList _flying;
    /// When the pointer was last pressed or held, or the wheel turned, in real seconds.
    double _pressedAt = -std::numeric_limits<double>::infinity();
    /// Where in the world the pointer stood when the player last moved or pressed it, and where on the screen it
    /// stands now.
    Vec2 _aimedAt{std::numeric_limits<float>::infinity()};
    Vec2 _pointerOnScreen{std::numeric_limits<float>::infinity()};
    /// Where in the world the last press came down, and when, in real seconds: on or beside a bubble, the middle of
    /// that bubble, so that whichever half of it was tapped the bubbles near it are the same.
    Vec2 _pressedWhere{std::numeric_limits<float>::infinity()};
    double _pressedDownAt = -std::numeric_limits<double>::infinity();
    /// When a press last came down on a bubble or beside one, in real seconds.
    double _bubblePressedAt = -std::numeric_limits<double>::infinity();
    /// A bubble that a press came down on or beside this lately may be the next tap's: the game does not move it.
    static constexpr double NearPressSeconds = 2.5;
    /// What the game would have moved out from under the HUD while the player was tapping or the view was still on
    /// its way: every resting bubble after a glide, and those that came to rest.
    bool _isGlideLookDue = false;
    FloatingList _landedDue;
    /// The bubbles left under the HUD because the player reached for them: they move on once the player does not.
    FloatingList _sparedUnderHud;
    FloatingList _madeToRest;
    static constexpr int MarkLookFrames = 6;
    int _framesSinceMarksLooked = 0;
    float _hoveringTimer = 0;
    bool _isHoveringMoved = false;
    /// On the screen: where the touch began, and where it was a frame ago.
    Vec2 _originHoveringPosition{0};
    Vec2 _lastHoveringPosition{0};
    /// In the world: the point that the drag last followed.
    Vec2 _prevHoveringPosition{0};

    bool _isReadyAutoSpawn = false;
    /// The seeds that will still carry an arrow.
    int _seedTutorialCnt = 0;
    /// The waves that are over.
    int _seedSpawnPhase = 0;
    int _seedCurPhaseSpawnCount = 0;
    float _seedPhaseDelayTime = 0;
    float _seedSpawnInterval = 0;
    float _eventBalloonDelayTime = EVENT_BALLOON_DELAY_TIME;
    /// The ad balloons left for today, and for this visit to the camp.
    int _adsDiamondCount = 0;
    int _adsDiamondSessionCount = 0;
    /// The day of the allowance, as `TIME_FORMAT`.
    std::string _adsDiamondTime;
    /// Offers the counts to the events from `Construct` to `Destroy`.
    ServiceSlot<FloatingObjectCounts>::Binding _counts;
};
