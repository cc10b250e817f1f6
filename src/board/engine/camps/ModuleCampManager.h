#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/engine/CampEngineModule.h"
#include "engine/streams/Subscription.h"

class Camp;
class CampBase;
class CampObjectBase;
class CreatureCamp;
class EventCamp;
struct CampMissionData;

/// Owns the current camp: builds it from the saved state, opens its areas, and hints to a new player who stands idle.
class ModuleCampManager final : public CampEngineModule {
public:
    ModuleCampManager();
    ~ModuleCampManager() override;

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override {}

    /// Each is null except between `Init` and `Release` of its kind of camp.
    CampBase* GetCamp() const;
    Camp* GetMainCamp() const { return _mainTCamp.get(); }
    CreatureCamp* GetCreatureCamp() const { return _creatureCamp.get(); }
    void OnTotalCreaturePowerChanged();

    /// These five are false when the area was open, or active, already.
    bool OpenCampArea(int areaID, int snowflakeCount);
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
    /// Pulls the objects up to the first of them.
    void GatherObject(const std::vector<Handle<CampObjectBase>>& target);

    /// While it is on, an object picked up in the creature camp becomes a bubble.
    bool IsCCBubblingMode() const { return _isCCBubblingMode; }
    void SetBubblingMode(bool isBubbling) { _isCCBubblingMode = isBubbling; }

private:
    void InitMain();
    void LoadMainCampCells();
    void LoadMainCampObjects();
    void LoadMainCampCreatures();
    void LoadMainCampMission();
    bool LoadAutoMission(const std::shared_ptr<CampMissionData>& record);
    bool LoadMission(bool isBonusMission, const std::shared_ptr<CampMissionData>& record);

    void InitEvent();
    void LoadEventCampCells();
    void LoadEventCampCreatures();
    void TryOpenInitialArea();
    void TryUnlockGoalArea();

    void InitSubCreatureCamp();
    void LoadCreatureCampData();
    void InitPremiumAreas();

    void ReleaseCamp();
    void ReportFailedRelease(const std::exception& error) const;

    // What an interrupted tutorial or an older version of the game may have left undone.
    void CheckTutorialInterrupted();
    void CheckPlayerBeforeCompleteTutorial();
    void CheckExpansionCreatureCampArea();
    void CheckDioramaClearPatch();
    void CheckDioramaQuestObject();
    void CheckDioramaQuestValues();

    std::unique_ptr<Camp> _mainTCamp;
    std::unique_ptr<EventCamp> _eventCamp;
    std::unique_ptr<CreatureCamp> _creatureCamp;
    /// The idle watch.
    Subscription _checkPlayer;
    int _idleHandlingCount = 0;
    bool _isCCBubblingMode = false;
    /// Spawners that ran dry are refilled at the first load of the main camp.
    bool _checkInvalidObject = true;
};
