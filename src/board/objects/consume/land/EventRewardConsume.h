#pragma once

#include <map>
#include <memory>

#include "board/objects/consume/ConsumeBehaviour.h"

class SpriteRenderer;
struct EventTierReward;

/// A tier reward of the event camp's point track, standing in the goal area of its tier with a picture of the reward.
/// It pays when its goal area is activated, and then leaves; a tap does nothing.
class EventRewardConsume final : public ConsumeBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnInactiveTab() override;
    void OnConsume(Callback<bool> /*onFinished*/) override {}

    /// The answer of the reward popup: the object plays its closing and leaves a little later.
    void OnRewardPopupClosed();

private:
    void OnAreaUnlocked() { GiveEventRewards(); }
    void OnGoalAreaActivated() { GiveEventRewards(); }
    /// Finds the tier of the host's area, when it has none yet.
    void LookUpTier();
    Routine InitializeDelayedInternal();
    void GiveEventRewards();
    void GiveEventRewards(std::string& log);

    void UpdateSkin();
    Handle<SceneObject> SetObjectSkin(int objectID);
    Handle<SceneObject> SetCreatureSkin(int creatureID);
    void FitPicture(SceneObject& picture);
    void CleanUpSkin();

    std::shared_ptr<EventTierReward> _rewardSpec;
    Handle<SceneObject> _pivotSkin;
    std::map<int, Handle<SceneObject>> _listLevelObject;
    Handle<SceneObject> _goSkin;
    Handle<SpriteRenderer> _innerObjectFrame;
};
