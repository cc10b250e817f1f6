#pragma once

#include "board/objects/consume/land/SilhouetteConsumeBase.h"

class UISilhoutte;

/// An outline that opens an area when it is given its object: in the event camp an area or a goal, in the creature
/// camp an area of a diorama, where the given object stays as a statue.
class SilhouetteConsume final : public SilhouetteConsumeBase {
protected:
    SilhouetteDataToSave& Saved() const override;
    bool IsEventRewardTwin() const override { return false; }
    void BindMarker(Callback<> give) override;
    void ClearMarker() override;
    void RefreshMarker() override;
    void ShowInMarker(ObjectSkin& skin) override;
    eShilhoutteUIStatus MarkerStatus() const override;
    Handle<CampObjectBase> FindObjectToGive() const override;
    void OpenArea(CampCell& cell, int containedID, int unlockID) override;

private:
    /// The last silhouette of a diorama filled: its effect, and then its rewards.
    void CheckDioramaClear(int areaID);
    Handle<UISilhoutte> Marker() const;
};
