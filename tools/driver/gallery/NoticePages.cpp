/*
 * Registers a map of notice popups as gallery pages under a single name. Each entry hands
 * Gallery::Staged a callback that shows one popup through the popup manager. Popups that need a
 * title, a board or a progress state get a callback of their own with those steps, and the rest
 * share one template.
 */
#include "driver/Gallery.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/notices/NoticePopups.h"

namespace {

constexpr int PricingTitle = 610400;
constexpr std::int64_t SampleDownload = 3145728;

// Fits popups that need no call after Show. The id is captured by value, since a reference to the
// parameter would dangle once Plain has returned.
template <typename Popup>
GalleryPage Plain(E_Resource id) {
    return Gallery::Staged([id] { PopupManager::Instance().Show<Popup>(id); });
}

const Register<GalleryPages> Notices(
    "notices", {[] {
        return GalleryPageMap{
            {"PopupNotice", Gallery::Staged([] {
                 PopupManager::Instance().Show<PopupNotice>(E_Resource::PopupNotice)->SetTitleText(PricingTitle);
             })},
            {"PopupSubscribeNotice", Plain<PopupSubscribeNotice>(E_Resource::PopupSubscribeNotice)},
            {"PopupSubscribeNotice_2", Plain<PopupSubscribeNotice_2>(E_Resource::PopupSubscribeNotice_2)},
            {"Popup_Ads_Notice", Plain<Popup_Ads_Notice>(E_Resource::Popup_Ads_Notice)},
            {"Popup_Event_Notice", Gallery::Staged([] {
                 // The pictures of the rewards are drawn by the board's modules.
                 Gallery::StageBoard();
                 PopupManager::Instance().Show<Popup_Event_Notice>(E_Resource::Popup_Event_Notice);
             })},
            {"Popup_NoticeDownload", Gallery::Staged([] {
                 // Half way through the art, the second of the three steps.
                 const auto popup =
                     PopupManager::Instance().Show<Popup_NoticeDownload>(E_Resource::Popup_NoticeDownload);
                 // The size is given first and the fraction after it: 0.5 of 3145728 is 1572864.
                 popup->OnResourceUpdateStart(SampleDownload);
                 popup->OnProgress(0.5f);
             })},
            {"PopupDisconnectNetwork", Plain<PopupDisconnectNetwork>(E_Resource::Popup_Disconnect_Network)},
            {"PopupOnair", Plain<PopupOnair>(E_Resource::PopupOnair)},
        };
    }});

}  // namespace
