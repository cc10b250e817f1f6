#pragma once

#include <functional>

#include "core/config/GameConst.h"
#include "ui/hud/UIHudGroup.h"

class UICreatureCampButton;
class UICreatureInfoButton;
class UIDiscoveryAlertButton;
class IEventSideButton;
class UIEventToggle;
class EventOfferHudButton;
class UIMainShopButton;
class UIVipButton;

/// The main camp's column of side buttons down the right edge: the standing features, and the folding menu of live
/// events. It decides from the mission level and the event's status whether the event buttons show.
class UIRightSideButtons : public UIHudGroup {
public:
    /// Live events need a mission level above this one.
    static constexpr int EVENT_MIN_LEVEL = GameConst::EVENT_MIN_LEVEL;
    /// The folding menu shows once the creatures reach this power, past this mission level.
    static constexpr int EVENT_TOGGLE_MIN_POWER = 4;
    static constexpr int EVENT_TOGGLE_MIN_LEVEL = 10;

    void Init();
    void Release();
    void Refresh();
    void ShowRelicTutorial(int targetCreatureEggID);

    static bool CanShowEventToggle();
    /// The event menu's toggle.
    Handle<Widget> FirstButton() const override;

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void InitEventState();
    void EnableEventButtons();
    void DisableEventButtons();
    void DisableEventButtonsOffline();
    /// Hidden until it can be bought: it comes back by itself when the event starts while the player is at home.
    void HideOneTimeOffer();
    /// Before the event starts: the way to join shows, the offer not yet.
    void ShowJoinButtonOnly();
    void InitEventToggle();
    /// The live events' buttons of the folding menu.
    void ForEachEventButton(const std::function<void(IEventSideButton&)>& action) const;
    void InitLumoraCollectionButton();
    static bool CanOpenLumoraCollection();
    void OnLumoraCollectionPanel();
    void OnCreaturePowerChanged();
    void OnMissionCleared();
    void SetActive(const Handle<SceneObject>& part, bool active);

    Handle<UIDiscoveryAlertButton> _btnDiscovery;
    Handle<UIMainShopButton> _btnMainShop;
    Handle<UICreatureInfoButton> _btnCreatureInfo;
    Handle<UIVipButton> _btnVip;
    Handle<SceneObject> _btnJoinEvent;
    Handle<SceneObject> _oneTimeOffer;
    Handle<EventOfferHudButton> _oneTimeOfferButton;
    Handle<UICreatureCampButton> _uiCreatureCamp;
    Handle<SceneObject> _collectionButton;
    Handle<UIEventToggle> _eventToggle;
    Handle<SceneObject> _eventToggleRoot;
};
