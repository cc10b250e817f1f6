/*
 * Runs the HUD's right column: it passes Init and Release down to whichever buttons the layout
 * has, and decides which of them show. Three decisions are made separately: the live event's
 * buttons, the event toggle and the collection button. Each has its own method that can be called
 * again at any time, and the game's events do so: an event check repeats the first, a cleared
 * mission the other two, and a change in creature power all three.
 */
#include "ui/hud/UIRightSideButtons.h"

#include <utility>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/services/CardCollection.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "save/server/EventCheckStatus.h"
#include "ui/hud/CollectionHudButton.h"
#include "ui/hud/EventButtonContract.h"
#include "ui/hud/EventSideButton.h"
#include "ui/hud/FeatureButtons.h"
#include "ui/hud/UIEventToggle.h"
#include "ui/hud/UIMainShopButton.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(UIRightSideButtons);

namespace {

constexpr auto SideHide = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_HIDE_REQUESTED;
constexpr auto SideShow = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_SHOW_REQUESTED;

// A status can carry several flags at once, so this tests for shared bits and not for equality: a
// status of 6 has flag 2 and flag 4, but not 1.
bool Has(eEventCheckStatus status, eEventCheckStatus flag) {
    return (static_cast<int>(status) & static_cast<int>(flag)) != 0;
}

}  // namespace

void UIRightSideButtons::Bind() {
    _btnDiscovery = Optional<UIDiscoveryAlertButton>("btnDiscovery");
    _btnMainShop = Optional<UIMainShopButton>("btnMainShop");
    _btnCreatureInfo = Optional<UICreatureInfoButton>("btnCreatureInfo");
    _btnVip = Optional<UIVipButton>("btnVip");
    _btnJoinEvent = Optional("btnJoinEvent");
    // The offer is held twice, as an object and as its button component, so that it can still be
    // hidden as a whole where the component is missing.
    _oneTimeOffer = Optional("oneTimeOffer");
    _oneTimeOfferButton = Optional<EventOfferHudButton>("oneTimeOffer");
    _uiCreatureCamp = Optional<UICreatureCampButton>("btnCreatureCamp");
    _collectionButton = Optional("collectionButton");
    _eventToggle = Optional<UIEventToggle>("eventToggle");
    _eventToggleRoot = Optional("eventToggleRoot");
}

void UIRightSideButtons::Init() {
    if (_btnDiscovery) _btnDiscovery->Init();
    if (_btnMainShop) _btnMainShop->Init();
    if (_btnCreatureInfo) _btnCreatureInfo->Init();
    if (_btnVip) _btnVip->Init();
    if (_oneTimeOfferButton) _oneTimeOfferButton->Init();
    if (_uiCreatureCamp) _uiCreatureCamp->Init();

    InitLumoraCollectionButton();
    // The event buttons are set up once the menu that holds them shows, so that their countdowns can start; and before
    // the event state, which finishes setting up the join button only where its own set-up could not.
    InitEventToggle();
    ForEachEventButton([](IEventSideButton& button) { button.Initialize(); });
    InitEventState();

    // Listening starts after the first set-up, so the handlers below find the column's buttons
    // already initialised.
    ListenForHideRequests(SideHide, SideShow);
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_CHECK, this, &UIRightSideButtons::InitEventState);
    EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                        &UIRightSideButtons::OnCreaturePowerChanged);
    EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this, &UIRightSideButtons::OnMissionCleared);
}

void UIRightSideButtons::Release() {
    if (_btnDiscovery) _btnDiscovery->Release();
    if (_btnMainShop) _btnMainShop->Release();
    if (_btnCreatureInfo) _btnCreatureInfo->Release();
    if (_btnVip) _btnVip->Release();
    if (_oneTimeOfferButton) _oneTimeOfferButton->Release();
    if (_uiCreatureCamp) _uiCreatureCamp->Release();
    // Reaches the same buttons as Init did, by walking the toggle's children again; no list of
    // them is kept.
    ForEachEventButton([](IEventSideButton& button) { button.Release(); });

    StopListeningForHideRequests(SideHide, SideShow);
    EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_CHECK, this, &UIRightSideButtons::InitEventState);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &UIRightSideButtons::OnCreaturePowerChanged);
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &UIRightSideButtons::OnMissionCleared);
}

void UIRightSideButtons::Refresh() {
    if (_btnVip) _btnVip->Refresh();
    if (_oneTimeOfferButton) _oneTimeOfferButton->RefreshEventData();
}

void UIRightSideButtons::ShowRelicTutorial(int targetCreatureEggID) {
    if (_btnCreatureInfo) _btnCreatureInfo->ShowRelicTutorial(targetCreatureEggID);
}

// Ignores a part the layout lacks, which spares the callers a null test.
void UIRightSideButtons::SetActive(const Handle<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

void UIRightSideButtons::OnCreaturePowerChanged() {
    InitEventState();
    // This and the next call look again at conditions that may have changed; the toggle, for one,
    // needs a minimum total power.
    InitLumoraCollectionButton();
    InitEventToggle();
}

void UIRightSideButtons::OnMissionCleared() {
    // The toggle depends on the mission level, which a cleared mission can raise past its limit.
    InitEventToggle();
    InitLumoraCollectionButton();
}

// The live event's buttons.

void UIRightSideButtons::InitEventState() {
    auto& data = Global::DataMgr();
    // The minimum level itself is still too low: the event buttons start one level above it,
    // whatever the event status says.
    if (data.MissionLevel() <= EVENT_MIN_LEVEL) return DisableEventButtons();
    int flags = 0;
    // A true answer enables the buttons without a look at the flags; after a false one, the flags
    // filled in by the call decide.
    if (data.AbleEvent(flags)) return EnableEventButtons();

    // The first of these flags that the status carries decides; with none, the buttons stay as they are.
    using Answer = void (UIRightSideButtons::*)();
    // The order is the priority. A status with both FAIL_NETWORK and PLAYABLE hides the buttons,
    // because the network entry comes first; a new flag must be placed with this in mind. Missing
    // creature power still enables the buttons, but only when no earlier entry matches.
    constexpr std::pair<eEventCheckStatus, Answer> Answers[] = {
        {eEventCheckStatus::FAIL_NETWORK, &UIRightSideButtons::DisableEventButtonsOffline},
        {eEventCheckStatus::PLAYABLE, &UIRightSideButtons::EnableEventButtons},
        {eEventCheckStatus::BEGIN_IN, &UIRightSideButtons::ShowJoinButtonOnly},
        {eEventCheckStatus::EVENT_END, &UIRightSideButtons::DisableEventButtons},
        {eEventCheckStatus::FAIL_CRERUTE_POWER, &UIRightSideButtons::EnableEventButtons},
    };
    const auto status = static_cast<eEventCheckStatus>(flags);
    for (const auto& [flag, answer] : Answers) {
        if (Has(status, flag)) return (this->*answer)();
    }
}

void UIRightSideButtons::EnableEventButtons() {
    SetActive(_btnJoinEvent, true);
    if (_btnJoinEvent) {
        // The join button is known by its interface and not by a component type, so the children
        // are walked and each one is cast. The object is made active before this, so CheckInit
        // runs on a button that has been switched on.
        for (const Handle<Component>& component : _btnJoinEvent->GetComponentsInChildren<Component>(Search::All)) {
            if (auto* join = dynamic_cast<IJoinEventButton*>(component.Get())) join->CheckInit();
        }
    }
    // This also refreshes the offer, which may have been hidden while the event was off or the
    // network was down.
    Refresh();
}

void UIRightSideButtons::ShowJoinButtonOnly() {
    // The join button appears without CheckInit or a refresh of the offer; those wait until the
    // event buttons are enabled.
    SetActive(_btnJoinEvent, true);
    HideOneTimeOffer();
}

void UIRightSideButtons::DisableEventButtons() {
    SetActive(_btnJoinEvent, false);
    HideOneTimeOffer();
}

void UIRightSideButtons::DisableEventButtonsOffline() {
    SetActive(_btnJoinEvent, false);
    // The offer's own watch does not look at the network, so offline the whole button goes until the column enables
    // the event buttons again or a camp change refreshes the offer.
    SetActive(_oneTimeOffer, false);
}

void UIRightSideButtons::HideOneTimeOffer() {
    if (_oneTimeOfferButton) {
        // Leaves the return to the offer button itself. Where only the bare object exists, it is
        // simply switched off.
        _oneTimeOfferButton->HideUntilBuyable();
    } else {
        SetActive(_oneTimeOffer, false);
    }
}

bool UIRightSideButtons::CanShowEventToggle() {
    // The engine test has to stand first, as it guards the call to the creature module. The two
    // limits differ: the power may equal its minimum, while the level must exceed its own.
    return CampEngine::IsConstructed() && CampEngine::Mod_CreatureMgr().Totalpower() >= EVENT_TOGGLE_MIN_POWER &&
           Global::DataMgr().MissionLevel() > EVENT_TOGGLE_MIN_LEVEL;
}

// Visits each component under the toggle that implements the event button interface, and does
// nothing when the layout has no toggle. Init and Release both go through here, so they cover
// buttons of any kind without naming them.
void UIRightSideButtons::ForEachEventButton(const std::function<void(IEventSideButton&)>& action) const {
    if (!_eventToggle) return;
    for (const Handle<Component>& component : _eventToggle->Object().GetComponentsInChildren<Component>(Search::All)) {
        if (auto* button = dynamic_cast<IEventSideButton*>(component.Get())) action(*button);
    }
}

Handle<Widget> UIRightSideButtons::FirstButton() const {
    // The toggle stands for the top of this column; the answer is null when there is none.
    return _eventToggle ? _eventToggle->Object().GetComponent<Widget>() : nullptr;
}

void UIRightSideButtons::InitEventToggle() {
    // Prefers the wrapper around the toggle, then the toggle's own object. With neither, the
    // handle is empty and SetActive does nothing.
    const Handle<SceneObject> root = _eventToggleRoot ? _eventToggleRoot
                                     : _eventToggle   ? Handle<SceneObject>(_eventToggle->Object())
                                                      : Handle<SceneObject>();
    SetActive(root, CanShowEventToggle());
}

bool UIRightSideButtons::CanOpenLumoraCollection() {
    if (!CampEngine::IsConstructed()) return false;
    // Fetched only after the engine test, since the collection is one of the running camp's
    // modules.
    const CardCollection& cards = CampModuleRegistry::Running<CardCollection>();
    // A first-timer is let in only while enough of the season is left; the album's first open would take them in.
    return cards.IsSeasonActive() && cards.CanParticipate() && cards.HasEnoughTimeLeftForNewUser();
}

void UIRightSideButtons::InitLumoraCollectionButton() {
    if (!_collectionButton) return;
    const bool show = CanOpenLumoraCollection();
    _collectionButton->SetActive(show);
    // A hidden button needs no tap handler; it is set whenever the button is found allowed to
    // show.
    if (!show) return;
    if (const auto button = _collectionButton->GetComponent<CollectionHudButton>()) {
        button->SetButtonMode({this, &UIRightSideButtons::OnLumoraCollectionPanel});
    }
}

void UIRightSideButtons::OnLumoraCollectionPanel() {
    // The button may have stayed up past the moment it stopped letting the player in (the newcomers' last day, the
    // season's end, the network): the tap asks again, and a refused tap takes the button away.
    if (!CanOpenLumoraCollection()) return InitLumoraCollectionButton();
    // The season falls back to 0 if no camp engine stands, so the event below always has a number
    // to send.
    const int season =
        CampEngine::IsConstructed() ? CampModuleRegistry::Running<CardCollection>().CurrentSeasonID() : 0;
    AppEventManager::Instance().SendLumoraCollectionEnter("icon", season);
    PopupManager::Instance().Show(E_Resource::LumoraCollection_Main);
}
