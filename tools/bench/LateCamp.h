#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "base/files/FileSystem.h"
#include "base/time/DateTime.h"

class CampObjectBase;
class Driver;
struct Options;

/// What a player who has played for months has on the main camp.
struct CampSize {
    int objects = 1000;
    int creatures = 60;
    int bubbles = 100;
};

/// The mission level at which the bench's game is taken, and the seed of the play that reached it.
inline constexpr int LateMissionLevel = 30;
inline constexpr int LateGameSeed = 2;
/// Game seconds after a burst of short-lived things (the effects of a whole camp healed at once, thousands of objects
/// taken away): the pools give back what the burst left idle some seconds later, a few items a frame.
inline constexpr double PoolsSettleSeconds = 40;

/// Plays a new game as the driver's player does, up to the late mission level, and keeps its files in `folder` with
/// the time at which play stopped. It takes a while: the islands of the later missions each wait three hours.
void MakeLateGame(Options options, const Path& folder);
/// Copies the kept game into a data folder; the time to start its clock at, a minute after play stopped.
DateTime CopyLateGame(const Path& from, const Path& dataDir);

/// When the bench plays: `measured` is the middle of the first stretch after the late game in which the diamond
/// pass, a window of the mini event, the card season and an event of the rotation all run; `joined`, an hour into that
/// card season, is early enough for a player who has not taken part in it yet to join.
struct SeasonMoments {
    DateTime joined;
    DateTime measured;
};
/// Brings the copied game to its lobby, finds when the bench plays, and comes back to it then: first at `joined`,
/// where the player joins the card season, then at `measured`.
SeasonMoments JoinSeasons(Driver& driver);
/// Throws unless the diamond pass, the mini event and the card season all run.
void CheckSeasonsRun(Driver& driver);
/// Brings the copied game to its main camp, and opens and heals the areas that are still closed, as months of play do.
void EnterLateCamp(Driver& driver);
/// Fills the camp up to the given numbers, and never takes anything away. The objects are of the kinds, and in the
/// proportions, that the camp holds already, and go on empty cells all over the land; the creatures stand anywhere on
/// it, some of them tired; the bubbles float over it here and there. Throws when they do not fit.
void FillCamp(Driver& driver, const CampSize& size);

/// Brings the game to the camp of the event that runs now, opens its areas and heals its land, then puts objects of
/// the kinds it holds on nine empty cells in ten, with creatures and bubbles: the event camp at its fullest.
void EnterFullestEventCamp(Driver& driver);

/// How many of each kind of object the board holds: generators, eggs, houses, trees, chests and seals.
std::map<std::string, int> KindsInCamp();
/// The objects on the board all of whose cells show on the screen.
std::vector<Handle<CampObjectBase>> ObjectsInView();
/// The objects that a creature is bound to: the house it sleeps in, waits at or walks to, and what it carries. Taking
/// a house away sends its creatures to choose another and walk there, which is their cost, not the house's.
std::vector<Handle<CampObjectBase>> ObjectsCreaturesNeed();
/// Makes objects of the camp's one-cell kinds where no camera sees them; the objects made.
std::vector<Handle<CampObjectBase>> AddObjectsOutOfView(Driver& driver, int count);

/// The objects that a finger may carry, the nearest to the middle of the view first: a press on each meets it alone,
/// on land that lets it move, with room round it to carry it clear of the edges.
std::vector<Handle<CampObjectBase>> CarriableObjects();

/// A finger that pans the view by a few pixels at a time until `isDone`, as a player moves the board a little to get at
/// something that lies in the way, and that can pan it back to where it was. It presses where nothing takes a finger,
/// so that it carries no object, bubble or creature with it and taps no widget.
class ViewPan {
public:
    static constexpr float StepPixels = 8;
    /// The furthest it pans one way before it tries the next.
    static constexpr float MostPixels = 240;

    /// Pans left, up, down or right, the first of them that gets `isDone` within the reach; throws when none does.
    ViewPan(Driver& driver, const std::function<bool()>& isDone);
    ViewPan(const ViewPan&) = delete;
    ViewPan& operator=(const ViewPan&) = delete;

    /// How far the finger moved, in window pixels.
    Vec2 Shift() const { return _shift; }
    /// Pans back the same way, and throws unless the view is where it was.
    void Undo();

private:
    /// Drags a finger from `from` along `shift`, a step a frame, until `isDone`; the part of it moved.
    Vec2 Drag(Vec2 from, Vec2 shift, const std::function<bool()>& isDone);

    Driver& _driver;
    Vec3 _viewBefore{};
    Vec2 _shift{0};
};

/// A finger that holds an object and carries it across the board and back, as a player looking for a place does.
/// It picks up the first object near the middle of the view that it can hold, and throws when it holds none.
class ObjectCarry {
public:
    static constexpr int FramesPerRound = 240;
    /// The object must move in one frame of so many at least.
    static constexpr int MostStillShare = 8;

    explicit ObjectCarry(Driver& driver);
    ~ObjectCarry();
    ObjectCarry(const ObjectCarry&) = delete;
    ObjectCarry& operator=(const ObjectCarry&) = delete;

    /// Feeds the finger's move for the coming frame.
    void Move();
    /// After a frame: throws unless the object is still held.
    void Check();
    /// After some frames: throws unless the object moved in a good share of those checked since the last call.
    void CheckMoved();
    const Handle<CampObjectBase>& Object() const { return _object; }

private:
    Driver& _driver;
    Handle<CampObjectBase> _object;
    Vec2 _origin;
    Vec3 _lastPosition{};
    int _frame = 0;
    int _movingFrames = 0;
    int _checkedFrames = 0;
};
