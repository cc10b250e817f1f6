/*
 * Shows one of many system messages in a single popup that holds a panel for each notice type.
 * Open shows the popup and SetType switches to the wanted panel and stores the close callback; for
 * data errors, SetSubType then picks the details. Closing runs through Hide, which calls that
 * callback at most once. The button handlers add what their panel needs, such as contacting
 * support, restoring from the cloud, opening the store or recording the answer to the community
 * prompt.
 */
#include "ui/popups/PopupSystemNotice.h"

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/lobby/HudServices.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/services/OqupieController.h"
#include "core/services/OutsidePages.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "net/SupportReports.h"
#include "net/cloud/CloudDataManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupSystemNotice);

namespace {

using Type = E_SYSTEMNOTICE_TYPE;
using DataError = E_SYSTEMNOTICE_USERDATAERROR_TYPE;

constexpr int UpdateRewardDiamonds = 30;

/// The summary of the cloud copy, when one is loaded that was ever saved.
std::optional<CloudPopupShowData> UsableCloudCopy() {
    if (!Global::CloudDataMgr().IsCloudLoaded()) return std::nullopt;
    const CloudPopupShowData summary = Global::CloudDataMgr().GetCloudPopupShowData();
    return summary.CloudSaveUTCTime != 0 ? std::optional(summary) : std::nullopt;
}

// A visit records EVALUATE; LATER and CLOSED both record LATER. The event goes out first, since
// SetLikeStep would change the step and state it reports.
void RecordLikeAnswer(eFanPagePlayerInteraction answer, eStarRatingCloseBuy closedBy) {
    LikeDelivationManager& prompt = Global::LikeMgr();
    const bool hasVisited = answer == eFanPagePlayerInteraction::VISITED;
    AppEventManager::Instance().SendFanPagePopup(answer, closedBy, hasVisited, prompt.IsFirstLikeStep(),
                                                 prompt.LikeState());
    prompt.SetLikeStep(hasVisited ? LIKE_STEP::EVALUATE : LIKE_STEP::LATER);
}

}  // namespace

Handle<PopupSystemNotice> PopupSystemNotice::Open(Type type, Callback<> closeCallback) {
    const auto notice = PopupManager::Instance().Show<PopupSystemNotice>(E_Resource::PopupSystemNotice);
    notice->SetType(type, std::move(closeCallback));
    return notice;
}

void PopupSystemNotice::Bind() {
    // Each enum value is looked up as an object of the same name, so a new notice type needs a
    // matching panel in the popup.
    for (const Type type : EnumValues<Type>()) _popupTypes[type] = Require(EnumName(type));
    _containerDataLoadError = Require("containerDataLoadError");
    _containerDataSaveError = Require("containerDataSaveError");
    _cloudGuide = {Require("buttonDataErrorCloudGuide"), Require("containerCloudGuideTextInLoadError"),
                   Require("containerCloudGuideTextInSaveError")};

    BindButtons("buttonClose", &PopupSystemNotice::Hide);
    BindButtons("buttonQuit", &PopupSystemNotice::OnClickQuitButton);
    BindButton("buttonDataErrorContactUs", &PopupSystemNotice::OnClickDataErrorContactUs);
    BindButton("buttonDataErrorCloudGuide", &PopupSystemNotice::OnClickDataErrorCloudLoadGuide);
    BindButton("buttonInsufficientCapacity", &PopupSystemNotice::OnInsufficientCapacity);
    BindButton("buttonForcingUpdate_GoStore", &PopupSystemNotice::OnGoStore);
    BindButton("buttonForcingUpdate_Ok", &PopupSystemNotice::OnUpdateAfter);
    BindButton("buttonFacebook_Ok", &PopupSystemNotice::OnClickFacebookLikeOk);
    BindButton("buttonFacebook_Later", &PopupSystemNotice::OnClickFacebookLikeLater);
    BindButton("buttonFacebook_Ok_2", &PopupSystemNotice::OnClickFacebookLikeOk_2);
}

// Exactly the panel of this type ends up active. A callback still stored from an earlier notice is
// replaced without being called.
void PopupSystemNotice::SetType(Type type, Callback<> closeCallback) {
    for (const auto& [panelType, panel] : _popupTypes) panel->SetActive(panelType == type);
    _closeCallback = std::move(closeCallback);
    // Oops and Store switch the back key off; it is set on each call, so the next notice of
    // another type gets it back.
    SetApplyAndroidBackButton(type != Type::Oops && type != Type::Store);
}

// Fills in the data error panel but does not switch to it, which is SetType's part. SAVE and
// SAVE_DISKFULL share a container, and UNKNOWN shows neither one.
void PopupSystemNotice::SetSubType(DataError subtype, std::string reason) {
    _dataErrorType = subtype;
    _dataErrorReason = std::move(reason);
    _containerDataLoadError->SetActive(subtype == DataError::LOAD);
    _containerDataSaveError->SetActive(subtype == DataError::SAVE || subtype == DataError::SAVE_DISKFULL);
    // The restore button and its two texts appear together, and only when there is a cloud copy to
    // restore from.
    const bool hasCloudCopy = UsableCloudCopy().has_value();
    for (const Handle<SceneObject>& part : _cloudGuide) part->SetActive(hasCloudCopy);
}

void PopupSystemNotice::Hide() {
    // Taken first: a retry that fails at once opens the notice again, with a callback that must survive.
    const Callback<> onClosed = std::exchange(_closeCallback, {});
    AbstractPopup::Hide();
    // Comes after the base Hide, so a notice that the callback opens is not hidden again by the
    // rest of this call.
    onClosed();
}

// For the community prompt the back key counts as an answer and is recorded as CLOSED. The other
// panels are just hidden.
void PopupSystemNotice::AndroidBackButton() {
    if (_popupTypes.at(Type::FacebookLike)->IsActiveSelf()) {
        RecordLikeAnswer(eFanPagePlayerInteraction::CLOSED, eStarRatingCloseBuy::BACK_KEY);
    }
    Hide();
}

void PopupSystemNotice::OnClickQuitButton() {
    World::Current().RequestQuit();
}

void PopupSystemNotice::OnClickDataErrorContactUs() {
    // Copied because Hide runs the close callback, which may open the notice again and set another
    // subtype before the last line reads it.
    const DataError error = _dataErrorType;
    if (error == DataError::UNKNOWN) return;
    OqupieController::OnClickFAQ();
    // After a failed load no save files are sent. Both kinds of save failure send them along with
    // the stored reason.
    if (error != DataError::LOAD) Utils::TrySendSaveFilesToServer(eTransferSaveToServerReason::cs, _dataErrorReason);
    Hide();
    // Must follow Hide: it is the same popup, and the capacity notice would be hidden if it were
    // opened first. A SAVE_DISKFULL error therefore goes from support page to upload to this
    // second notice.
    if (error == DataError::SAVE_DISKFULL) Open(Type::InsufficientCapacity);
}

void PopupSystemNotice::OnClickDataErrorCloudLoadGuide() {
    Hide();
    // Looked up again instead of relying on the button being visible, as the cloud state may have
    // changed since SetSubType.
    const auto summary = UsableCloudCopy();
    if (_dataErrorType == DataError::UNKNOWN || !summary) return;
    PopupManager::Instance().Show<PopupCloud_4>(E_Resource::PopupCloud_4)->SetData(*summary, /*isForceLoad=*/true);
}

void PopupSystemNotice::OnInsufficientCapacity() {
    Hide();
    if (HudServices* const hud = ServiceSlot<HudServices>::Get()) hud->TryGuideToCloudSaving();
}

// Leaves the notice up, so it is still there when the player returns from the store.
void PopupSystemNotice::OnGoStore() {
    OutsidePages::OpenStore();
}

// Closes the notice first, so its callback runs before the 30 diamonds are credited.
void PopupSystemNotice::OnUpdateAfter() {
    Hide();
    Wallet::EarnDiamonds(UpdateRewardDiamonds, DiamondEarn::WHERE::UPDATE_LATER_REWARD, "UpdateLaterReward");
}

void PopupSystemNotice::OnClickFacebookLikeOk() {
    Hide();
    OutsidePages::OpenCommunity();
    RecordLikeAnswer(eFanPagePlayerInteraction::VISITED, eStarRatingCloseBuy::NONE);
}

void PopupSystemNotice::OnClickFacebookLikeLater() {
    Hide();
    RecordLikeAnswer(eFanPagePlayerInteraction::LATER, eStarRatingCloseBuy::NONE);
}

// Unlike the other community button, this one sends an event of its own and leaves the like step
// untouched, so it does not affect the recurring prompt.
void PopupSystemNotice::OnClickFacebookLikeOk_2() {
    AppEventManager::Instance().SendFanpagePopupMoveToFacebookAppEvent();
    Hide();
    OutsidePages::OpenCommunity();
}
