/*
 * Drives five buttons of the main screen: creature camp, creature collection, discoveries, content
 * download and the subscription's daily reward. Init binds the tap once, guarded by _isBound, and
 * decides whether the button shows; where a button follows game events, Init also adds the
 * listeners and Release takes them off, so the two must stay paired. Events lead to a refresh that
 * reads the current state again instead of trusting the event. Taps open popups through the popup
 * manager, whose result is tested before use.
 */
#include "ui/hud/FeatureButtons.h"

#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "net/content/AddressableManager.h"
#include "save/DataManager.h"
#include "save/camps/MPCampData.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "ui/creatures/PopupCreatureInfo.h"
#include "ui/hud/HudShop.h"
#include "ui/hud/UIQuestButton.h"
#include "ui/popups/PopupCC.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"
#include "ui/popups/chain/PopupChainInfo.h"
#include "ui/popups/notices/NoticePopups.h"

REGISTER_COMPONENT(UICreatureCampButton);
REGISTER_COMPONENT(UICreatureInfoButton);
REGISTER_COMPONENT(UIDiscoveryAlertButton);
REGISTER_COMPONENT(UIResourceDownloadButton);
REGISTER_COMPONENT(UIVipButton);

namespace {

constexpr int CreatureInfoArea = 1;

/// The news after which the collection may hold something new to merge.
constexpr SimpleEventType MergeableChanges[] = {SimpleEventType::CREATUREPOWER_CHANGED, SimpleEventType::EGG_MADE,
                                                SimpleEventType::TAP_BUBBLE, SimpleEventType::OBJECT_BUBBLED};
/// The news after which the subscription's daily reward may have changed.
constexpr SimpleEventType DailyRewardChanges[] = {SimpleEventType::SUBSCRIPTION_REWARD_READY,
                                                  SimpleEventType::SUBSCRIPTION_REWARD_CHANGED,
                                                  SimpleEventType::MAIN_SHOP_CLOSED};

PopupManager& Popups() {
    return PopupManager::Instance();
}

/// "No new finds to look at yet: merge to discover more."
constexpr int NothingNewFoundText = 511920;
/// "More finds wait in other chains: tap Found! again to add them."
constexpr int MoreFindsWaitText = 512078;
/// "Found! still marks {0}, a find of another chain: tap Found! again to add it.": the find it opens next, by name.
constexpr int NextFindWaitsText = 512103;

}  // namespace

// The creature camp.

void UICreatureCampButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
    _effectGo = Require("effectGo");
}

// Starts hidden and lets RefreshVisibility decide. The quest listeners need the board, so they are
// added just when it is constructed, while the event listeners are added in any case; Release
// follows the same split.
void UICreatureCampButton::Init() {
    Object().SetActive(false);
    if (_btnSelf && !_isBound) {
        _btnSelf->OnClick.Add(this, &UICreatureCampButton::OnClick);
        _isBound = true;
    }
    CheckQuest();
    RefreshVisibility();
    EventManager::AddSimpleEventListner(SimpleEventType::CREATURE_CAMP_OPEN_STATUS, this,
                                        &UICreatureCampButton::OnOpenStatusChanged);
    EventManager::AddEventListener(this, &UICreatureCampButton::OnQuest);
    if (CampEngine::IsConstructed()) {
        auto& quests = CampEngine::Mod_QuestMgr();
        quests.AddQuestBehaviourCountChangeEventListner({this, &UICreatureCampButton::CheckQuestAtEndOfFrame});
        quests.AddQuestBehaviourAddProgressEventListner({this, &UICreatureCampButton::OnStatueProgress});
    }
}

void UICreatureCampButton::Release() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATURE_CAMP_OPEN_STATUS, this,
                                            &UICreatureCampButton::OnOpenStatusChanged);
    EventManager::RemoveEventListener(this, &UICreatureCampButton::OnQuest);
    if (CampEngine::IsConstructed()) {
        auto& quests = CampEngine::Mod_QuestMgr();
        quests.RemoveQuestBehaviourCountChangeEventListner(this);
        quests.RemoveQuestBehaviourAddProgressEventListner(this);
    }
}

void UICreatureCampButton::RefreshVisibility() {
    const auto user = Global::DataMgr().CurUserData();
    // Without user data the button hides.
    Object().SetActive(user && user->IsPlayableCreatureCamp());
}

void UICreatureCampButton::OnOpenStatusChanged() {
    // A change of the open status lights the effect whatever the quests say; the next quest check
    // or statue progress sets it anew.
    _effectGo->SetActive(true);
    RefreshVisibility();
}

void UICreatureCampButton::OnQuest(const QuestEvent& event) {
    // Other quest types cannot change this button's effect, so they cost no check.
    if (event.questType == QuestType::DISCORVER_CREATURE) CheckQuestAtEndOfFrame();
}

void UICreatureCampButton::OnStatueProgress(CampObjectBase& statue) {
    _effectGo->SetActive(statue.IsQuestBehaviourReadyToClearWithQuestType(QuestType::DISCORVER_CREATURE));
}

// Lights the effect when at least one statue is both reachable and ready to clear a creature
// discovery quest, and stops at the first such statue. A ready statue that is not reachable does
// not count. Without the board the effect stays as it was.
void UICreatureCampButton::CheckQuest() {
    if (!CampEngine::IsConstructed()) return;
    bool ready = false;
    for (const Handle<CampObjectBase>& statue : CampEngine::Mod_QuestMgr().GetQuestBehaviourObjectList()) {
        if (statue && UIQuestButton::IsReachable(*statue) &&
            statue->IsQuestBehaviourReadyToClearWithQuestType(QuestType::DISCORVER_CREATURE)) {
            ready = true;
            break;
        }
    }
    _effectGo->SetActive(ready);
}

void UICreatureCampButton::CheckQuestAtEndOfFrame() {
    if (!CampEngine::IsConstructed()) return;
    // Many changes in one frame make one check; it runs on the board, which outlives this button's hidden spells.
    _delayedCheck.Stop();
    // The button is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, which is gone once this statement ends.
    // The handle is tested after the wait because the button may have been destroyed meanwhile.
    _delayedCheck = ::StartRoutine(&CampEngine::Instance(), [](Handle<UICreatureCampButton> button) -> Routine {
        co_await EndOfFrame();
        if (button) button->CheckQuest();
    }(Handle<UICreatureCampButton>(this)));
}

void UICreatureCampButton::OnClick() {
    if (!CampEngine::IsConstructed()) return;
    const Camp* mainCamp = CampEngine::Mod_CampMgr().GetMainCamp();
    // The tap does nothing without a main camp or while the camp's clear mission effect is on.
    if (!mainCamp || mainCamp->IsClearMissionEffect()) return;
    if (const auto popup = Popups().Show<Popup_GOCreaturesCamp>(E_Resource::Popup_GOCreaturesCamp)) {
        popup->SetObject(true);
    }
}

// The creature collection.

void UICreatureInfoButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
    _containerAlert = Require("containerAlert");
    _arrowAlert = Require("arrowAlert");
}

void UICreatureInfoButton::Init() {
    if (_btnSelf && !_isBound) {
        _btnSelf->OnClick.Add(this, &UICreatureInfoButton::OnClick);
        _isBound = true;
    }
    // Init and Release walk the same table, so an event added to it is both subscribed and
    // removed.
    for (const SimpleEventType type : MergeableChanges) {
        EventManager::AddSimpleEventListner(type, this, &UICreatureInfoButton::MarkForCheck);
    }
    RefreshVisibility();
    MarkForCheck();
}

void UICreatureInfoButton::Release() {
    for (const SimpleEventType type : MergeableChanges) {
        EventManager::RemoveSimpleEventListener(type, this, &UICreatureInfoButton::MarkForCheck);
    }
    // RefreshVisibility adds this watch only while the area is locked, and OnAreaUnlocked drops
    // it; it is removed here in case the area never opened.
    EventManager::RemoveSimpleEventListener(SimpleEventType::AREA_UNLOCKED, this,
                                            &UICreatureInfoButton::OnAreaUnlocked);
}

// Shows the button once area 1 is unlocked. Until then it hides and waits for AREA_UNLOCKED.
void UICreatureInfoButton::RefreshVisibility() {
    const auto camp = Global::DataMgr().CampData();
    if (camp && camp->IsAreaUnlocked(CreatureInfoArea)) {
        Object().SetActive(true);
        return;
    }
    Object().SetActive(false);
    // One watch, however often the button is set up.
    EventManager::RemoveSimpleEventListener(SimpleEventType::AREA_UNLOCKED, this,
                                            &UICreatureInfoButton::OnAreaUnlocked);
    EventManager::AddSimpleEventListner(SimpleEventType::AREA_UNLOCKED, this, &UICreatureInfoButton::OnAreaUnlocked);
}

void UICreatureInfoButton::OnAreaUnlocked() {
    const auto camp = Global::DataMgr().CampData();
    // The event does not say which area opened, so the button's own area is looked up. If another
    // one opened, the watch stays on.
    if (!camp || !camp->IsAreaUnlocked(CreatureInfoArea)) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::AREA_UNLOCKED, this,
                                            &UICreatureInfoButton::OnAreaUnlocked);
    Object().SetActive(true);
    MarkForCheck();
}

void UICreatureInfoButton::Update() {
    if (!_bNeedToCheckMergable) return;
    // Cleared before the scan, so a change marked during the scan survives to the next frame.
    // Several events between two updates cost a single scan.
    _bNeedToCheckMergable = false;
    _containerAlert->SetActive(CampEngine::IsConstructed() && PopupCreatureInfo::GetMergableExist());
}

// Remembers the egg for the next tap and points the arrow at the button. OnClick passes the id to
// the popup and resets it to 0, so the tutorial steers one tap and later ones open without a
// target.
void UICreatureInfoButton::ShowRelicTutorial(int targetCreatureEggID) {
    _targetCreatureEggID = targetCreatureEggID;
    _arrowAlert->SetActive(true);
}

void UICreatureInfoButton::OnClick() {
    _arrowAlert->SetActive(false);
    if (const auto popup = Popups().Show<PopupCreatureInfo>(E_Resource::PopupCreatureInfo)) {
        popup->ShowCreatureTab(_targetCreatureEggID);
    }
    _targetCreatureEggID = 0;
}

// Discoveries.

void UIDiscoveryAlertButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
}

void UIDiscoveryAlertButton::Init() {
    // Drops the finds of an earlier setup; RefreshEntries fills the list again below.
    _targetObjectIds.clear();
    if (_btnSelf && !_isBound) {
        _btnSelf->OnClick.Add(this, &UIDiscoveryAlertButton::OnClick);
        _isBound = true;
    }
    EventManager::AddSimpleEventListner(SimpleEventType::OBJECT_DISCOVERED, this,
                                        &UIDiscoveryAlertButton::RefreshEntries);
    EventManager::AddSimpleEventListner(SimpleEventType::CHAINBOOK_UNLOCKED, this,
                                        &UIDiscoveryAlertButton::RefreshEntries);
    RefreshEntries();
}

void UIDiscoveryAlertButton::Release() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::OBJECT_DISCOVERED, this,
                                            &UIDiscoveryAlertButton::RefreshEntries);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHAINBOOK_UNLOCKED, this,
                                            &UIDiscoveryAlertButton::RefreshEntries);
}

// Rebuilds the list from the player's alerts and hides the button when nothing is left. The order
// of the alerts is kept, because OnClick opens the first entry and OnChainClosed names it.
void UIDiscoveryAlertButton::RefreshEntries() {
    _targetObjectIds.clear();
    const auto experience = Global::DataMgr().UserExperienceData();
    if (experience) {
        for (const int id : experience->GetDiscoveryAlertList()) {
            const auto& chain = Global::SpecMgr().TryGetObjectChainList(Utils::ParseObjectID(id).chainID);
            // Whether a find counts is decided by the first object of its chain: an unknown chain,
            // or one not shown in the chain list, must not light the button.
            if (chain.empty() || !chain.front() || !chain.front()->IsShowChainList) continue;
            // Keeps the first of equal ids: alerts A, B, A give A, B.
            if (std::ranges::find(_targetObjectIds, id) == _targetObjectIds.end()) _targetObjectIds.push_back(id);
        }
    }
    Object().SetActive(!_targetObjectIds.empty());
}

void UIDiscoveryAlertButton::OnClick() {
    // With no find waiting the button has nothing to open; a tap that did nothing at all would read as a dead control.
    if (_targetObjectIds.empty()) {
        ToastMessage::ShowScreenMessage(NothingNewFoundText);
        return;
    }
    if (const auto chain = Popups().Show<PopupChainInfo>(E_Resource::PopupChainInfo)) {
        chain->SetChain(_targetObjectIds.front());
        // A second tap while it is open must not tell twice.
        chain->delegateOnHide.RemoveAll(this);
        // The chain id is copied at opening, so OnChainClosed compares against the chain shown by
        // this tap and need not ask the popup while it hides.
        chain->delegateOnHide.Add(this, [this, chainId = chain->ChainId()] { OnChainClosed(chainId); });
    }
}

// Compares the closed chain with the finds still listed. If chain A was shown and the list holds a
// find of A and one of B, nothing is said; if just the find of B is left, the message names it. An
// empty list is also silent.
void UIDiscoveryAlertButton::OnChainClosed(int chainId) {
    // The mark stays while finds of other chains wait; once the chain just shown is done, the player learns where.
    const bool shownChainWaits = std::ranges::any_of(
        _targetObjectIds, [chainId](int id) { return Utils::ParseObjectID(id).chainID == chainId; });
    if (_targetObjectIds.empty() || shownChainWaits) return;
    // The next tap opens the chain of the first find listed: it is the one named.
    const auto next = Global::SpecMgr().TryGetObjectSpec(_targetObjectIds.front());
    const std::string name = next ? Utils::GetLocalString(next->StrIdObjName) : std::string();
    // The name is captured by value, so the text can still be built after this method has
    // returned. A find without a spec has an empty name and gets the general text instead.
    ToastMessage::ShowAnswerOverTheWindowInTurn([name] {
        return name.empty() ? Utils::GetLocalString(MoreFindsWaitText)
                            : Text::Format(Utils::GetLocalString(NextFindWaitsText), name);
    });
}

// New content.

void UIResourceDownloadButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
}

void UIResourceDownloadButton::Init() {
    // With this flag set the button hides whatever the manager would report, and the tap is not
    // bound.
    if (AddressableManager::DownloadedFromNitice) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(Global::AddressableManager().HasDownloadTarget());
    if (_btnSelf && !_isBound) {
        _btnSelf->OnClick.Add(this, &UIResourceDownloadButton::OnClick);
        _isBound = true;
    }
}

void UIResourceDownloadButton::OnClick() {
    // The connection is tested before the download notice opens, so an offline player gets the
    // connection message instead.
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
        return;
    }
    if (const auto notice = Popups().Show<Popup_NoticeDownload>(E_Resource::Popup_NoticeDownload)) {
        notice->StartDownload({this, &UIResourceDownloadButton::OnDownloadComplete});
    }
}

void UIResourceDownloadButton::OnDownloadComplete() {
    // Asks again instead of simply hiding: if something is still left to download, the button
    // stays for another try.
    Object().SetActive(Global::AddressableManager().HasDownloadTarget());
}

// The subscription's daily reward.

void UIVipButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
    _containerArrow = Require("containerArrow");
    _containerEffect = Require("containerEffect");
}

void UIVipButton::Init() {
    Object().SetActive(false);
    if (_btnSelf && !_isBound) {
        _btnSelf->OnClick.Add(this, &UIVipButton::OnClick);
        _isBound = true;
    }
    for (const SimpleEventType type : DailyRewardChanges) {
        EventManager::AddSimpleEventListner(type, this, &UIVipButton::Refresh);
    }
    HudShop& shop = ServiceSlot<HudShop>::Require();
    // With the subscription already loaded the state is settled now; otherwise the button stays
    // hidden until the shop's signal brings the first Refresh.
    if (shop.IsSubscriptionLoaded()) {
        Refresh();
        return;
    }
    shop.SubscriptionLoaded().Add(this, [this] {
        ServiceSlot<HudShop>::Require().SubscriptionLoaded().RemoveAll(this);
        Refresh();
    });
}

void UIVipButton::Release() {
    for (const SimpleEventType type : DailyRewardChanges) {
        EventManager::RemoveSimpleEventListener(type, this, &UIVipButton::Refresh);
    }
    // Init's wait for the subscription may still be pending, so it is dropped too; otherwise the
    // signal would reach a released button.
    ServiceSlot<HudShop>::Require().SubscriptionLoaded().RemoveAll(this);
}

// Shows the button only in the main camp with at least one daily reward: 2 rewards in another camp
// still hide it.
void UIVipButton::Refresh() {
    const bool show = ServiceSlot<HudShop>::Require().GetTotalDailyRewardCount() > 0 &&
                      CampEngine::CurrentCampType() == eCampType::MAIN;
    Object().SetActive(show);
    if (!show) return;
    // Both are switched on again because SetGuideSubscriptionMode leaves the arrow off.
    _containerArrow->SetActive(true);
    _containerEffect->SetActive(true);
}

// Shows the button as a pointer to the subscription without asking for a reward. It lasts until
// the next Refresh, which hides the button again if there is nothing to claim.
void UIVipButton::SetGuideSubscriptionMode() {
    Object().SetActive(true);
    _containerArrow->SetActive(false);
    _containerEffect->SetActive(true);
}

void UIVipButton::OnShowMainShop() {
    ServiceSlot<HudShop>::Require().ShowDiamondShop(CampEngine::CurrentCampType() == eCampType::MAIN);
}

void UIVipButton::OnClick() {
    // The count may have changed since the last Refresh, so the shop has the final say: true means
    // it handled the tap, false hides the button.
    if (ServiceSlot<HudShop>::Require().ShowDailyRewardClaim()) return;
    // Nothing to claim after all: an empty popup would tell the player nothing.
    Object().SetActive(false);
}
