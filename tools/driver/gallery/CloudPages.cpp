/*
 * Shows the popups for saving to the cloud and for moving data to another device, in the states
 * they can be opened in. Where a popup takes a type, a loop over the enum makes a page for each
 * value, so a new value gets a page without a change here. Summary supplies the sample figures for
 * the popups that compare or present a save. All the pages are staged without a played game.
 */
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/cloud/PopupDataTransfer.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Saved a day ago, with a few more islands than this device.
CloudPopupShowData Summary() {
    // 86,400 seconds is 24 hours. The time is worked out on each call, and the pages call this as
    // they are shown, so the save stays a day old however long the driver has been running.
    return {.CloudSaveUTCTime = DateTime::UtcNow().AddSeconds(-86'400).Ticks(),
            .CloudClearMissionIsland = 14,
            .CloudCreaturePower = 2380,
            .LocalClearMissionIsland = 9,
            .LocalCreaturePower = 1415,
            .SaveVersion = 12};
}

GalleryPageMap CloudPages() {
    GalleryPageMap pages;
    pages["Cloud-Connect"] = Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupCloud_1); });
    for (const auto type : EnumValues<E_POPUP_CLOUD_2_TYPE>()) {
        // The type's name keeps the page names apart, as a repeated name would replace the earlier
        // page. The type is captured by value because the lambda outlives the loop's turn.
        pages["Cloud-Confirm-" + EnumName(type)] = Gallery::Staged(
            [=] { PopupManager::Instance().Show<PopupCloud_2>(E_Resource::PopupCloud_2)->SetType(type); });
    }
    for (const auto type : EnumValues<E_POPUP_CLOUD_3_TYPE>()) {
        pages["Cloud-Result-" + EnumName(type)] = Gallery::Staged(
            [=] { PopupManager::Instance().Show<PopupCloud_3>(E_Resource::PopupCloud_3)->SetType(type); });
    }
    pages["Cloud-Choice"] = Gallery::Staged(
        [] { PopupManager::Instance().Show<PopupCloud_4>(E_Resource::PopupCloud_4)->SetData(Summary(), false); });
    // Same figures as the page before; just the flag differs, so the two can be compared side by
    // side.
    pages["Cloud-Choice-forced"] = Gallery::Staged(
        [] { PopupManager::Instance().Show<PopupCloud_4>(E_Resource::PopupCloud_4)->SetData(Summary(), true); });
    pages["Cloud-KeepLocal"] = Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupCloud_5); });
    pages["Cloud-Support"] = Gallery::Staged([] {
        // A copy of its own, so the support mark does not reach the choice pages.
        CloudPopupShowData support = Summary();
        support.IsCSData = true;
        PopupManager::Instance().Show<PopupCloud_6>(E_Resource::PopupCloud_6)->SetData(support);
    });
    for (const bool isLoading : {true, false}) {
        // The same flag picks the name and the popup's state, so the two cannot drift apart: true
        // gives Cloud-Loading.
        pages[isLoading ? "Cloud-Loading" : "Cloud-Saving"] = Gallery::Staged([=] {
            PopupManager::Instance()
                .Show<PopupCloud_Loading>(E_Resource::PopupCloud_Loading)
                ->SetData(isLoading, 3600, {});
        });
    }
    // These views are listed by hand, so another one needs adding here to get a page.
    for (const auto view : {PopupDataTransfer::ViewType::MAIN, PopupDataTransfer::ViewType::GET_DATA}) {
        pages["Transfer-" + EnumName(view)] = Gallery::Staged(
            [=] { PopupManager::Instance().Show<PopupDataTransfer>(E_Resource::PopupDataTransfer)->SetView(view); });
    }
    pages["Transfer-Error"] =
        Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupDataTransferError); });
    pages["Transfer-Offline"] =
        Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupDataTransferOffline); });
    return pages;
}

const Register<GalleryPages> Cloud("cloud", {CloudPages});

}  // namespace
