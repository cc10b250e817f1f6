#pragma once

#include <memory>
#include <vector>

#include "board/engine/camps/CampBase.h"

struct CampMissionData;
struct LevelTemplateSpec;
struct MissionSpec;

/// The main camp: its grid, and the mission island in progress.
class CampObjectBase;

class Camp final : public CampBase {
public:
    Camp();

    // TODO(board/missions)
    void StartMission(bool /*isBonusMission*/) {}
    void RestartMission(bool /*isBonusMission*/) {}
    void LoadPresetMission(std::shared_ptr<CampMissionData> /*record*/, std::shared_ptr<MissionSpec> /*spec*/) {}
    void LoadAutoMission(std::shared_ptr<CampMissionData> /*record*/, std::shared_ptr<LevelTemplateSpec> /*spec*/) {}
    void SetWaitingForNextMission() {}
    /// The player touches the mission angel.
    void OnTouchAngel(bool /*isTouched*/) {}

    void CheckMissionIslandCompleteByMerge(eChainType /*chainType*/, int /*level*/, Vec3 /*displayPos*/) {}
    /// The first island clears when its tree of life came out of a bubble.
    void CheckMissionIslandCompleteByFloatingObject(const std::vector<Handle<CampObjectBase>>& /*placed*/,
                                                    Vec3 /*position*/) {}
};
