#pragma once

#include "board/objects/consume/land/SilhouetteConsumeBase.h"

class UISilhoutte;

/// An outline that opens an area when it is given its object: in the event camp an area or a goal, in the creature
/// camp an area of a diorama, where the given object stays as a statue.
class SilhouetteConsume final : public SilhouetteConsumeWithMarker<UISilhoutte> {
protected:
    SilhouetteDataToSave& Saved() const override;
    bool IsEventRewardTwin() const override { return false; }
    Handle<CampObjectBase> FindObjectToGive() const override;
    void OpenArea(CampCell& cell, int containedID, int unlockID) override;

private:
    /// The last silhouette of a diorama filled: its effect, and then its rewards.
    void CheckDioramaClear(int areaID);
};
