#pragma once

#include "board/objects/consume/land/SilhouetteConsumeBase.h"

class UIEventRewardSilhoutte;

/// The event camp's reward outline: given its object, it activates its goal area or opens its area, and the camera
/// looks at that goal.
class EventRewardSilhouetteConsume final : public SilhouetteConsumeWithMarker<UIEventRewardSilhoutte> {
protected:
    SilhouetteDataToSave& Saved() const override;
    bool IsEventRewardTwin() const override { return true; }
    Handle<CampObjectBase> FindObjectToGive() const override;
    void OpenArea(CampCell& cell, int containedID, int unlockID) override;
    void OnThrowStarted() override;
};
