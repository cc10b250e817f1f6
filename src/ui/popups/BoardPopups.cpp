/*
 * Turns the board's requests into popups. A request asks `PopupManager` to show the popup of one
 * resource and, if a handle comes back, fills it at once with the board's data and callbacks, as
 * the popup may still be waiting in the queue. Without a handle nothing is filled and the
 * callbacks are dropped without being run; `OfferSealOpen` alone tells its caller so. No record is
 * kept of what was opened, so `CloseSealOpen` has to ask the manager what is up.
 */
#include "ui/popups/BoardPopups.h"

#include "board/extras/floating/FloatingObj.h"
#include "board/objects/CampObjectBase.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/creatures/PopupFeverTime.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupCC.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupReview.h"
#include "ui/popups/PopupRoruzeAwake.h"
#include "ui/popups/boosters/PopupMissionBooster.h"
#include "ui/popups/notices/NoticePopups.h"
#include "ui/popups/objects/PopupMysteriousSealOpen.h"
#include "ui/popups/objects/PopupObjectConsume.h"
#include "ui/popups/objects/PopupObjectUnlock.h"
#include "ui/popups/objects/PopupUpgrade.h"

void BoardPopups::ConfirmConsume(Handle<CampObjectBase> object, Callback<> grant, Callback<> cancel) {
    if (const auto popup = PopupManager::Instance().Show<PopupObjectConsume>(E_Resource::PopupObjectConsume)) {
        // `object` is dereferenced here, so it must not be empty once a popup has been given.
        popup->SetObject(*object, std::move(grant), std::move(cancel));
    }
}

void BoardPopups::ConfirmUnlock(Handle<CampObjectBase> chest, std::shared_ptr<ChestSpec> spec, bool isEventChest,
                                Callback<> onSuccess, Callback<> onFail) {
    PopupManager& popups = PopupManager::Instance();
    // An event chest has a popup and a resource of its own. Its handle is tested inside the
    // branch, so an event popup that doesn't come is not replaced by the ordinary one.
    if (isEventChest) {
        const auto popup =
            popups.Show<PopupObjectUnlock_Event_PaidChest>(E_Resource::PopupObjectUnlock_Event_PaidChest);
        if (popup) popup->SetObject(*chest, spec, onSuccess, onFail);
    } else if (const auto popup = popups.Show<PopupObjectUnlock>(E_Resource::PopupObjectUnlock)) {
        popup->SetObject(*chest, spec, onSuccess, onFail);
    }
}

void BoardPopups::InviteToFanpage(Handle<CampObjectBase> chest, Callback<> onSuccess, Callback<> onFail) {
    if (const auto popup = PopupManager::Instance().Show<PopupFanpage>(E_Resource::PopupFanpage)) {
        popup->SetObject(chest, std::move(onSuccess), std::move(onFail));
    }
}

bool BoardPopups::OfferSealOpen(Handle<CampObjectBase> seal, DimensionConsume& consume, Callback<> onSuccess,
                                Callback<> onFail, bool isAd) {
    const auto popup = PopupManager::Instance().Show<PopupMysteriousSealOpen>(E_Resource::PopupMysteriousSealOpen);
    // False tells the caller that no offer was opened and that neither callback will come. True
    // means shown or queued, not yet answered.
    if (!popup) return false;
    popup->SetOjbect(*seal, consume, std::move(onSuccess), std::move(onFail), isAd);
    return true;
}

void BoardPopups::CloseSealOpen(const CampObjectBase& seal) {
    PopupManager& popups = PopupManager::Instance();
    // The popup is kept between showings, so having a handle doesn't mean that it is up: `IsShow`
    // is asked as well. `CheckObject` then keeps one seal from closing the offer made for another.
    if (const auto popup = popups.Get<PopupMysteriousSealOpen>(E_Resource::PopupMysteriousSealOpen);
        popup && popups.IsShow(E_Resource::PopupMysteriousSealOpen) && popup->CheckObject(seal)) {
        popups.Hide(E_Resource::PopupMysteriousSealOpen);
    }
}

// `SetInfo` looks the ID up in the creature specs. For an unknown one it closes the popup again,
// and `onClose` still runs on that way out.
void BoardPopups::OfferCreatureUnlock(int creatureID, Callback<> onClose) {
    if (const auto popup = PopupManager::Instance().Show<PopupCC_UnlockCreature>(E_Resource::PopupCC_UnlockCreature)) {
        popup->SetInfo(creatureID, std::move(onClose));
    }
}

void BoardPopups::ShowCreatureCampWay() {
    if (const auto popup = PopupManager::Instance().Show<Popup_GOCreaturesCamp>(E_Resource::Popup_GOCreaturesCamp)) {
        // False picks the look with `objForgotten` and `messageQuest`; true would show
        // `objIconOpen` and `messageOpen` instead.
        popup->SetObject(false);
    }
}

void BoardPopups::OfferFeverTime(bool isSale, Callback<> onSuccess) {
    PopupManager& popups = PopupManager::Instance();
    // The sale and the ordinary offer are separate popups under separate resources. If the sale
    // can't be shown, the ordinary one is not offered in its place.
    if (isSale) {
        if (const auto sale = popups.Show<PopupFeverTimeSale>(E_Resource::Popup_Ads_FeverTime_Sale)) {
            sale->SetInfo(onSuccess);
        }
    } else if (const auto popup = popups.Show<PopupFeverTime>(E_Resource::Popup_Ads_FeverTime)) {
        popup->SetInfo(onSuccess);
    }
}

void BoardPopups::ShowCloudSaveSettings() {
    if (const auto cloud = PopupManager::Instance().Show<PopupCloud_2>(E_Resource::PopupCloud_2)) {
        cloud->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_SAVE);
    }
}

void BoardPopups::OfferMissionBooster(Callback<> onAds, Callback<bool> onClose, int pricePearl) {
    const auto popup = PopupManager::Instance().Show<PopupMissionBooster>(E_Resource::Popup_Ads_IslandUnlock);
    // No popup means that `onClose` is not called either, so a caller must not count on hearing an
    // answer.
    if (!popup) return;
    popup->SetInfo(std::move(onAds), std::move(onClose), pricePearl);
}

void BoardPopups::OfferAdsBalloon(Handle<FloatingObj> balloon, Callback<Handle<FloatingObj>> onRewarded) {
    PopupAdsBalloon::Open(std::move(balloon), std::move(onRewarded));
}

void BoardPopups::OfferDownload() {
    if (const auto notice = PopupManager::Instance().Show<Popup_NoticeDownload>(E_Resource::Popup_NoticeDownload)) {
        notice->StartDownload({});
    }
}

// The popup comes up even if the player has switched the question off; a caller that honours that
// choice has to ask `PopupCC_Donation::IsQuestionOff` first.
void BoardPopups::ConfirmDonation(Callback<> onGive) {
    const auto popup = PopupManager::Instance().Show<PopupCC_Donation>(E_Resource::PopupCC_Donation);
    if (popup) popup->SetCallback(std::move(onGive));
}

void BoardPopups::ConfirmAreaUnlock(Callback<> onConfirmed) {
    // `onConfirmed` runs as the popup closes through `Hide`, by whichever button, not on a
    // particular answer.
    const auto popup = PopupManager::Instance().Show<PopupCC_UnlockArea>(E_Resource::PopupCC_UnlockArea);
    if (popup) popup->SetInfo(std::move(onConfirmed));
}

void BoardPopups::OfferUpgrade(int objectID, Callback<> onSuccess, Callback<> onFail) {
    const auto popup = PopupManager::Instance().Show<PopupUpgrade>(E_Resource::PopupUpgrade);
    if (popup) popup->SetInfo(objectID, std::move(onSuccess), std::move(onFail));
}

void BoardPopups::OfferCreatureWake(int creatureUID, bool withAd) {
    const Handle<PopupRoruzeAwake> popup =
        PopupManager::Instance().Show<PopupRoruzeAwake>(E_Resource::PopupRoruzeAwake);
    if (popup) popup->SetInfo(creatureUID, withAd);
}
