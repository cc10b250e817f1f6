#pragma once

#include <string>

class CreatureCamp;

/// Mends a creature camp that an older version saved. Every diorama slot has a fixed cell, and whatever else stands
/// there becomes a bubble.
namespace CreatureCampRepair {

/// Each moves one kind of object to its slot.
void CheckWrongPosForgottenStatue(CreatureCamp& camp);
void CheckWrongPosSilhouette(CreatureCamp& camp);
void CheckWrongPosCreatureStatue(CreatureCamp& camp);
/// Sees that every slot whose quest is still open has a forgotten statue with that quest.
void CheckWrongQuestForgottenStatue(CreatureCamp& camp);

/// Adds the cells that the open areas have gained, stores the version under `key`, and saves.
void DoLandPatch(const std::string& key, int currentVersion);

}  // namespace CreatureCampRepair
