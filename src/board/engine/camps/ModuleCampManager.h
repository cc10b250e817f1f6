#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Geometry.h"
#include "board/engine/camps/EdgeArrows.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "data/specs/camps/CampRoster.h"
#include "engine/streams/Subscription.h"

class Camp;
class CampBase;
class CampObjectBase;
class CreatureCamp;
class EventCamp;
class CampCell;
class CampPoolItemContainer;
class SceneObject;
enum class eAttachType;
struct CampMissionData;
struct MissionSpec;
struct SCampObjectData;

/// Owns the current camp: builds it from the saved state, opens its areas, and hints to a new player who stands idle.
class ModuleCampManager final : public CampEngineModule, public CampRoster {
public:
    ModuleCampManager();
    ~ModuleCampManager() override;

    void Construct() override { _roster = ServiceSlot<CampRoster>::Binding(*this); }
    void Init() override;
    void Release() override;
    void Destroy() override {}

    /// Each is null except between `Init` and `Release` of its kind of camp.
    CampBase* GetCamp() const;
    Camp* GetMainCamp() const { return _mainTCamp.get(); }
    CreatureCamp* GetCreatureCamp() const { return _creatureCamp.get(); }
    void OnTotalCreaturePowerChanged();

    /// These five are false when the area was open, or active, already.
    bool OpenCampArea(int areaID, int snowflakeCount) override;
    bool OpenEventCampArea(int areaID, const std::string& unlockType, int posX, int posY, int questID, int objectID);
    bool ActivateGoalArea(int areaID, const std::string& unlockType, int posX, int posY, int questID, int objectID);
    bool OpenPremiumLand(int areaID);
    bool ActivatePremiumLnadGoalArea(int areaID);

    /// The idle hints on the screen. They are counted during the first missions only.
    int IdleHandlingCount() const { return _idleHandlingCount; }
    void IncreaseIdleHandlingCount();
    void DecreaseIdleHandlingCount();
    /// Shows one hint, unless something else is guiding the player.
    void ShowUserIdle();
    /// The arrow that stands in for the idle hint's mark while that mark is not whole in the open: at the open view's
    /// edge, pointing the way to a thing out of sight, or beside a thing in sight whose mark would run under the HUD.
    /// None while there is no such hint or its mark shows whole.
    Handle<SceneObject> EdgeArrow() const;
    /// The arrows at the open view's edge, each pointing the way to a thing out of sight that the player is asked to
    /// find, the hint's among them.
    EdgeArrows& Arrows() { return _edgeArrows; }
    /// Whether that arrow points the way to a thing out of sight.
    bool IsEdgeArrowOutOfSight() const;
    /// Shows the arrow over `marked`, which a lesson asks the player to tap, and that edge arrow in its stead while the
    /// arrow does not lie whole in the open, until the arrow is taken away or another hint comes.
    void ShowArrowFollowedFromTheEdge(Handle<CampObjectBase> marked);
    /// Whether the eighth mission's full chest waits on the Chest Island for its first tap, which that mission's line
    /// asks for until the first chest has been taken.
    bool IsFullChestAwaited() const;
    /// While the full chest waits so, the arrow at the edge of the open view points the way to the island whenever it
    /// does not lie whole in the open.
    void PointToFullChest();
    /// Whether the main camp's mission island has been healed and waits for its angel, or to be taken away: the hints
    /// that send the player to heal grey land have nothing to ask for then.
    bool IsMissionIslandHealed() const;
    /// Whether the main camp's healed island has not had its angel's touch yet.
    bool IsAngelStillToCome() const;
    /// Where a hint's mark may go: only over a thing whose mark shows whole in the part of the view the camera is
    /// coming to that the HUD leaves open, or over any, those that show whole there first.
    enum class HintReach { InTheOpen, Anywhere };
    /// The grown tree of life that a hand asking for a double tap points at: one that the tap sends a creature to, on
    /// open land with room for another at work, within `reach`; of those, one whose hand shows whole in the open, then
    /// one clear of the clouds, then the nearest to the view's middle. None when no tree can answer there.
    Handle<CampObjectBase> TreeForDoubleTapHint(HintReach reach = HintReach::InTheOpen) const;
    /// Of the camp's life essences within `reach`, the one for the idle hint's arrow: one whose arrow shows whole in
    /// the open, then one in the open before one under a bubble or a creature, or beside a cloud that its drawing may
    /// hide it under, then the nearest to the view's middle; none when none lies within reach.
    Handle<CampObjectBase> EssenceForArrowHint(HintReach reach = HintReach::InTheOpen) const;
    /// Pulls the objects up to the first of them; how many moved.
    int GatherObject(const std::vector<Handle<CampObjectBase>>& target);

    /// While it is on, an object picked up in the creature camp becomes a bubble.
    bool IsCCBubblingMode() const { return _isCCBubblingMode; }
    void SetBubblingMode(bool isBubbling) { _isCCBubblingMode = isBubbling; }

    /// A saved object on a completely dead cell of the island that can never be merged away would keep the cell dead
    /// for good: it gives way to what the mission puts there. Null when the saved object may stay.
    static std::shared_ptr<SCampObjectData> CheckMissionCell(const CampCell* cell, const MissionSpec* missionSpec,
                                                             bool isBonus, const SCampObjectData& objData);

    /// Wraps objects that found no cell into bubbles around the place. A mysterious seal gets a seal bubble of its own.
    static void MakeBubbles(const std::vector<Handle<CampObjectBase>>& objects, Vec3 place);

    // What the floors below the board ask of the camps.

    std::optional<Vec3> CellDisplayPos(int x, int y) const override;
    std::optional<bool> IsMainCampClearMissionEffect() const override;
    void SendCreatureCampVisit() override;
    void SendAreaOpened(int areaID) override;
    void ShowOpenedArea(int areaID) override;

private:
    using Objects = std::vector<Handle<CampObjectBase>>;
    struct MissionInPlay;
    enum class Placement { Placed, OutOfCamp, NoCell, AttachFailed };

    // Each leaves a breadcrumb.
    void SetMainCamp(std::unique_ptr<Camp> camp);
    void SetEventCamp(std::unique_ptr<EventCamp> camp);
    void SetCreatureCamp(std::unique_ptr<CreatureCamp> camp);

    /// On its saved cell, else on the nearest free one.
    static Placement PlaceLoadedObject(CampBase& camp, CampObjectBase& object, const SCampObjectData& record,
                                       eAttachType attachType);

    void InitMain();
    void LoadMainCampCells();
    MissionInPlay FindMissionInPlay() const;
    void LoadMainCampObjects();
    void ReportLoadMainCampObjectsError(const std::exception& error) const;
    void LoadMainCampCreatures();
    void LoadMainCampMission();
    bool LoadAutoMission(const std::shared_ptr<CampMissionData>& record);
    bool LoadMission(bool isBonusMission, const std::shared_ptr<CampMissionData>& record);

    void InitEvent();
    void LoadEventCampCells();
    void LoadSideCampObjects(CampBase& camp, eAttachType attachType);
    void LoadEventCampCreatures();
    void TryOpenInitialArea();
    void TryUnlockGoalArea();

    void InitSubCreatureCamp();
    void LoadCreatureCampData();
    void InitPremiumAreas();

    void ReleaseCamp();
    void ReportFailedRelease(const std::exception& error) const;

    /// Asks for a hint whenever the screen has not been touched for a while.
    void StartIdleWatch();
    /// For as long as `reach` tells where a hint's mark stands, in the world, an arrow at the edge of the open view
    /// points the way to it whenever it does not lie whole in the open: the hint leaves the view where it is, and the
    /// player follows. The mark's own picture, `ownMark` when given, shows only while it lies whole in the open. While
    /// the thing's picture, which `thing` tells, lies whole in the open, the arrow stands beside it instead.
    void PointFromTheEdge(std::function<std::optional<Rect>()> reach, std::function<std::optional<Rect>()> thing,
                          Handle<SceneObject> ownMark = nullptr);

    // What an interrupted tutorial or an older version of the game may have left undone.
    void CheckTutorialInterrupted();
    void CheckPlayerBeforeCompleteTutorial();
    void CheckExpansionCreatureCampArea();
    void CheckDioramaClearPatch();
    void CheckDioramaQuestObject();
    void CheckDioramaQuestValues();
    void PointAtManaStone();
    void CheckDioramaGroup(size_t group);
    void DioramaClearPatch(const std::vector<int>& areaIDs, Callback<> callbackNext);

    std::unique_ptr<Camp> _mainTCamp;
    std::unique_ptr<EventCamp> _eventCamp;
    std::unique_ptr<CreatureCamp> _creatureCamp;
    /// The idle watch.
    Subscription _checkPlayer;
    /// The arrows that point the way to what the player is asked to find; the hint's is the one of this module.
    EdgeArrows _edgeArrows;
    /// Offers the camps to the floors below the board from `Construct` on. The engine does not destroy this module, so
    /// what the floors below ask of it first asks whether the engine still has its modules.
    ServiceSlot<CampRoster>::Binding _roster;
    int _idleHandlingCount = 0;
    bool _isCCBubblingMode = false;
    /// Spawners that ran dry are refilled at the first load of the main camp.
    bool _checkInvalidObject = true;
};
