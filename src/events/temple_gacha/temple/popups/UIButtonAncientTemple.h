#pragma once

#include "engine/scene/Component.h"
#include "engine/streams/Subscription.h"
#include "ui/hud/EventButtonContract.h"
#include "ui/hud/EventSideButton.h"

class Animator;
class Label;
struct QuestEvent;

/// The temple's button in the event menu: shown while a version runs for the player, counting down to its end, with
/// a badge of the boxes that the keys open and the free key of the day.
class UIButtonAncientTemple final : public Component,
                                    public IEventRedDot,
                                    public IEventCreaturePower,
                                    public IEventSideButton {
public:
    void Initialize() override;
    void Release() override;
    bool HasRedDot() const override { return _cachedHasRedDot; }
    int RedDotCount() const override { return _cachedRedDotCount; }
    bool IsCreaturePowerInsufficient() const override;

private:
    void Bind() override;
    void SetTimeTextObservable();
    void RefreshRedDot();
    void OnAddCurrency(const QuestEvent& event);
    void OnClick();

    Handle<Label> _time;
    Handle<SceneObject> _redDot;
    Handle<Label> _redDotCount;
    Handle<Animator> _animator;
    SubscriptionBag _subscriptions;
    SubscriptionBag _timeSubscription;
    bool _cachedHasRedDot = false;
    int _cachedRedDotCount = 0;
};
