#pragma once

#include <optional>

#include "board/objects/consume/ConsumeBehaviour.h"
#include "board/world/UISilhoutte.h"

class Animator;
class ObjectSkin;

/// A statue of the creature camp with the black outline of one creature. Once that creature has been found anywhere
/// and the land under the statue lives, it shows in colour and offers to open its area.
class CreatureSilhouetteConsume final : public ConsumeBehaviour {
public:
    static constexpr float DISCOVER_ME_TIME = 60;

    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnConsume(Callback<bool> onFinished) override;

    void SetContainedItem(int silhouetteObjectID, int areaID, int leftoverObjectID, int rewardSetIndex);
    void SetObjectSkin(int creatureID);
    void TestSilhouetteFinish();
    /// The land under it has healed.
    void Healed();
    /// Ends the hint that the creature is still to be found, and takes it down if it shows.
    void StopDiscoverMe();

private:
    void Update() override;
    void OnOpenRequested();
    Routine DiscoverMe();
    void ShowDiscoverMe(bool show);

    Handle<SceneObject> _pivotSkin;
    Handle<ObjectSkin> _objSkin;
    Handle<Animator> _keyAnimator;
    Handle<SceneObject> _keyImage;
    Handle<UICreatureSilhouette> _uiBtn;
    Handle<SceneObject> _disCoverMe;
    std::optional<bool> _isDeadLand;
    eCCSilhoutteUIStatus _status = eCCSilhoutteUIStatus::NONE;
    float _timer = 0;
    RoutineHandle _discoverMe;
    int _containedCreatureID = 0;
};
