/*
 * Small notice popups, each of which wires its buttons in a setup method and reacts to the press.
 * The two compensation notices pass through `TakeOnce`, which marks the save before anything is
 * granted, so a second confirm only closes the popup. The subscription notice and the download
 * notice both end in `Restart`, the first when the player returns from the store page, the second
 * when the download completes. The download notice is driven by callbacks: each step's start sets
 * the size that later progress reports are measured against.
 */
#include "ui/popups/notices/NoticePopups.h"

#include <cmath>

#include <fmt/format.h>

#include "base/text/Format.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/rewards/RewardQueue.h"
#include "core/GameRestart.h"
#include "core/Global.h"
#include "core/LobbySession.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/services/OutsidePages.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "net/content/AddressableManager.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupNotice);
REGISTER_COMPONENT(PopupSubscribeNotice);
REGISTER_COMPONENT(PopupSubscribeNotice_2);
REGISTER_COMPONENT(Popup_Ads_Notice);
REGISTER_COMPONENT(Popup_Event_Notice);
REGISTER_COMPONENT(Popup_NoticeDownload);
REGISTER_COMPONENT(PopupDisconnectNetwork);
REGISTER_COMPONENT(PopupOnair);

namespace {

// A save is marked under these exact strings. Renaming one would make `TakeOnce` read 0 again and
// grant the compensation a second time.
constexpr char AdsRewardKey[] = "1361_ADS_REWARD";
constexpr char EventRewardKey[] = "1384_IOS_REWARD";
constexpr int DownloadString = 510447;
// Two steps are started by `BeginStep` as 1 and 2; the third is shown by `OnComplete`, so the
// description ends on "(3 / 3)".
constexpr int DownloadSteps = 3;

/// A one-shot compensation: false when this save has had it already, else marks it had.
bool TakeOnce(const char* key) {
    const auto& values = Global::DataMgr().KeyValuePair();
    // Without the key-value store nothing could be marked, so nothing is granted either.
    if (!values) return false;
    int given = 0;
    values->TryGetValue(key, given, 0);
    // The mark is written as the text "1" and read back as the number 1. An absent key gives the
    // default 0 and counts as not yet taken.
    if (given == 1) return false;
    values->SetValue(key, "1");
    return true;
}

/// Leaves the lobby and starts the game again, as after new content or a changed subscription. The creatures are let
/// go without touching their saved records, which the new start loads again.
void Restart() {
    // Each part is looked up and skipped when it is absent, so this also works when no lobby or
    // camp is up. The lobby scene ends and the creatures are released before the reconnect begins.
    if (LobbySession* const lobby = ServiceSlot<LobbySession>::Get()) lobby->EndScene();
    if (CampEngine::IsConstructed()) CampEngine::Mod_CreatureMgr().ReleaseAllCreatures(true);
    if (GameRestart* const restart = ServiceSlot<GameRestart>::Get()) restart->Reconnect();
}

}  // namespace

// The pricing policy.

void PopupNotice::Bind() {
    _textTitle = Require("ribbon")->GetComponentInChildren<LocalizationText>(Search::All);
    BindButton("buttonOK", &PopupNotice::OnButtonClose);
    BindButton("close", &PopupNotice::OnButtonClose);
    BindButton("buttonWebPage", &PopupNotice::OnWebPage);
}

void PopupNotice::SetTitleText(int titleStringID) {
    _textTitle->SetStringID(titleStringID);
}

void PopupNotice::OnButtonClose() {
    Hide();
}

void PopupNotice::OnWebPage() {
    OutsidePages::OpenPricingPolicy();
    Hide();
}

// The subscription.

void PopupSubscribeNotice::Bind() {
    BindButton("close", &PopupSubscribeNotice::OnButtonClose);
    BindButton("buttonCancelSubscription", &PopupSubscribeNotice::OnWebPage);
}

void PopupSubscribeNotice::OnButtonClose() {
    Hide();
}

// The notice stays open here on purpose: `OnPause` restarts the game only if it is still shown
// when the player comes back.
void PopupSubscribeNotice::OnWebPage() {
    _btnClicked = true;
    OutsidePages::OpenSubscriptionManagement(Sku, Package);
}

// Runs on leaving the app and on returning to it. After a press on the store button, the call with
// `paused` true returns early and keeps the flag; the next one, with `paused` false, passes all
// three tests and restarts. A return without that press does nothing.
void PopupSubscribeNotice::OnPause(bool paused) {
    const bool isShown = Object().IsActive();
    SRLog::LogErrorFormat("PopupSubscribeNotice pause {} clicked {} shown {}", paused, _btnClicked, isShown);
    if (paused || !isShown || !_btnClicked) return;
    SRLog::LogError("Refresh");
    // Cleared before the restart, so that one visit to the store page leads to one restart.
    _btnClicked = false;
    Restart();
}

void PopupSubscribeNotice_2::Bind() {
    BindButton("close", &PopupSubscribeNotice_2::OnButtonClose);
    BindButtons("buttonClose", &PopupSubscribeNotice_2::OnButtonClose);
}

void PopupSubscribeNotice_2::OnButtonClose() {
    Hide();
}

// The compensations.

void Popup_Ads_Notice::Bind() {
    BindButton("close", &Popup_Ads_Notice::OnButtonConfirm);
    BindButton("buttonConfirm", &Popup_Ads_Notice::OnButtonConfirm);
}

void Popup_Ads_Notice::OnButtonConfirm() {
    // The mark is set first and the diamonds follow. When the save has been marked already, the
    // press still plays the tap and closes the popup.
    if (TakeOnce(AdsRewardKey)) {
        Global::DataMgr().CurUserData()->EarnDiamond(Diamonds);
        PopupManager::Instance().Show<PopupSubscribeNotice_2>(E_Resource::PopupSubscribeNotice_2);
    }
    Global::SoundMgr().PlayTap();
    Hide();
}

// The order matters: entry 0 is drawn on "reward0/icon" and entry 1 on "reward1/icon". Adding an
// entry here also needs a matching icon in the layout, because `Bind` requires one for each.
Popup_Event_Notice::Popup_Event_Notice() : _rewardIOS1384{{1522301, 3}, {1181201, 1}} {}

void Popup_Event_Notice::Bind() {
    for (size_t i = 0; i < _rewardIOS1384.size(); ++i) {
        _listIcons.push_back(Require<Image>(fmt::format("reward{}/icon", i)));
    }
    BindButton("close", &Popup_Event_Notice::OnButtonConfirm);
    BindButton("buttonConfirm", &Popup_Event_Notice::OnButtonConfirm);
}

// Icons are drawn at each showing rather than in `Bind`, after the base class has shown the popup.
void Popup_Event_Notice::Show() {
    AbstractPopup::Show();
    DrawIconImage();
}

void Popup_Event_Notice::DrawIconImage() {
    for (size_t i = 0; i < _listIcons.size() && i < _rewardIOS1384.size(); ++i) {
        IconManager::Instance().SetIconIntoImage(*_listIcons[i], _rewardIOS1384[i].RewardObjectID);
    }
}

void Popup_Event_Notice::OnButtonConfirm() {
    if (TakeOnce(EventRewardKey)) {
        // The objects go through the reward queue, while the diamonds are credited to the user
        // data directly.
        for (const EventReward& reward : _rewardIOS1384) ServiceSlot<RewardQueue>::Require().AddEventReward(reward);
        Global::DataMgr().CurUserData()->EarnDiamond(Diamonds);
    }
    Global::SoundMgr().PlayTap();
    Hide();
}

// The download.

void Popup_NoticeDownload::Bind() {
    _gauge = Require<Slider>("gauge");
    _txt_description = Require<Label>("txt_description");
    _txt_progress = Require<Label>("txt_progress");
    _txt_size = Require<Label>("txt_size");
    // The layout binds no close button and the back button is turned off, so the player cannot
    // dismiss the popup while content is loading; `OnComplete` hides it.
    SetApplyAndroidBackButton(false);
}

std::string Popup_NoticeDownload::SizeText(std::int64_t total, float progress) {
    // The product is taken in double because a float holds only about seven digits and would round
    // large byte counts. The cast drops the fraction: 3145728 bytes at 0.5 give 1572864.
    const auto done = static_cast<std::int64_t>(static_cast<double>(total) * progress);
    return fmt::format("{} / {}", AddressableManager::DownloadSizeToString(done),
                       AddressableManager::DownloadSizeToString(total));
}

std::string Popup_NoticeDownload::ProgressText(float progress) {
    return Text::ToString(progress, "P2");
}

void Popup_NoticeDownload::SetDescription(int step) {
    _txt_description->SetText(fmt::format("{} ({} / {})", Utils::GetLocalString(DownloadString), step, DownloadSteps));
}

void Popup_NoticeDownload::StartDownload(Callback<> onComplete) {
    // Stored before the download is started, since `OnComplete` takes it from this member.
    _onDownloadComplete = std::move(onComplete);
    OnProgress(0);
    SetDescription(0);
    // Both downloading steps report to the same `OnProgress`; the start callbacks tell them apart
    // by resetting the size and the step number in between.
    Global::AddressableManager().DownloadResources(
        {this, &Popup_NoticeDownload::OnDataUpdateStart}, {this, &Popup_NoticeDownload::OnResourceUpdateStart},
        {this, &Popup_NoticeDownload::OnProgress}, {this, &Popup_NoticeDownload::OnProgress},
        {this, &Popup_NoticeDownload::OnComplete});
}

void Popup_NoticeDownload::OnProgress(float progress) {
    _gauge->SetValue(progress);
    _txt_progress->SetText(ProgressText(progress));
    // Uses the size of the current step, not a sum over the steps, so gauge and text start again
    // from zero at step 2.
    const auto done = static_cast<std::int64_t>(static_cast<double>(_downloadSize) * progress);
    _txt_size->SetText(fmt::format("{} / {}", AddressableManager::DownloadSizeToString(done), _downloadSizeStr));
}

void Popup_NoticeDownload::OnDataUpdateStart(std::int64_t size) {
    BeginStep(1, size);
}

void Popup_NoticeDownload::OnResourceUpdateStart(std::int64_t size) {
    BeginStep(2, size);
}

void Popup_NoticeDownload::BeginStep(int step, std::int64_t size) {
    // Size and text must be set before `OnProgress(0)`, which reads both; otherwise the new step
    // would first show the previous step's total.
    _downloadSize = size;
    _downloadSizeStr = AddressableManager::DownloadSizeToString(size);
    OnProgress(0);
    SetDescription(step);
}

void Popup_NoticeDownload::OnComplete() {
    // A download that went offline or lost a part leaves the flag clear, so that it is offered again.
    if (!Global::AddressableManager().IsDownloadIncomplete()) AddressableManager::DownloadedFromNitice = true;
    // The member is emptied before the callback runs, so the callback cannot be run twice, even if
    // it starts another download on this popup.
    std::exchange(_onDownloadComplete, {})();
    SetDescription(DownloadSteps);
    Hide();
    // Saving comes before the restart, because the new start reads the saved records again.
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_ADDRESSABLE_REFRESH);
    Restart();
}

// No network.

void PopupDisconnectNetwork::CorvantaAwake() {
    Require<Button>("_claimButton")->OnClick.Add(this, &PopupDisconnectNetwork::OnClaim);
}

// The tap sound sits here and not in `OnClaim`, so that closing by the button does not play it a
// second time.
void PopupDisconnectNetwork::OnHide() {
    AbstractPopup::OnHide();
    Global::SoundMgr().PlayTap();
}

// The live stream.

void PopupOnair::Bind() {
    BindButton("close", &PopupOnair::OnClickBtnClose);
    BindButton("_btnClose", &PopupOnair::OnClickBtnClose);
    BindButton("_btnWatchNow", &PopupOnair::OnClickBtnWatchNow);
}

void PopupOnair::OnClickBtnClose() {
    Hide();
}

void PopupOnair::OnClickBtnWatchNow() {
    OutsidePages::OpenLiveStream();
    Hide();
}
