#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"
#include "engine/tweens/Tween.h"

class Animator;
class CampCell;
class CampPoolItemContainer;
class ObjectSkin;
class SilhouetteDataToSave;
enum class eShilhoutteUIStatus;

/// An outline of the object that it wants, holding back an area until it is given that object. While the object stands
/// on the board, the marker over it offers to give it; the given object takes its cell and the area opens. A tap never
/// uses it up.
class SilhouetteConsumeBase : public ConsumeBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnConsume(Callback<bool> onFinished) override;

    void SetContainedItem(int id, int targetAreaID);
    /// Takes the object that was thrown in; with none, makes its own.
    void Given(Handle<CampObjectBase> givenObject);

protected:
    virtual SilhouetteDataToSave& Saved() const = 0;
    virtual bool IsEventRewardTwin() const = 0;
    virtual void BindMarker(Callback<> give) = 0;
    virtual void ClearMarker() = 0;
    virtual void RefreshMarker() = 0;
    virtual void ShowInMarker(ObjectSkin& skin) = 0;
    virtual eShilhoutteUIStatus MarkerStatus() const = 0;
    /// The wanted object on the board, or none.
    virtual Handle<CampObjectBase> FindObjectToGive() const = 0;
    /// Opens the area by the rules of this kind and camp.
    virtual void OpenArea(CampCell& cell, int containedID, int unlockID) = 0;
    virtual void OnThrowStarted() {}

    void Update() override;

private:
    void UpdateSkin();
    void ShowShilouetteStatus();
    void HideShilouetteStatus();
    void OnGiveRequested();
    void OnAreaUnlocked();
    void OnGoalAreaActivated();
    void LeaveForOpenedArea();
    void LightReady();

    Handle<SceneObject> _pivotSkin;
    Handle<ObjectSkin> _obSkin;
    Handle<CampPoolItemContainer> _silhouetteStatus;
    Tween _statusTween;
    Handle<SceneObject> _particleReady;
    Handle<Animator> _keyAnimator;
    bool _campChanged = false;
    bool _isalreadygivenstarted = false;
};

/// The marker operations of a silhouette, the same for each kind of marker over it.
template <class MarkerT>
class SilhouetteConsumeWithMarker : public SilhouetteConsumeBase {
protected:
    void BindMarker(Callback<> give) override;
    void ClearMarker() override;
    void RefreshMarker() override;
    void ShowInMarker(ObjectSkin& skin) override;
    eShilhoutteUIStatus MarkerStatus() const override;

private:
    Handle<MarkerT> Marker() const;
};
