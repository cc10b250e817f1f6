/*
 * Registers the settings, review, fan page and ad popups as gallery pages, each under its own
 * name. Every page gives Gallery::Staged a callback that opens one popup, and some then set a
 * panel, type or object on it, so one popup can yield several pages that differ by a single
 * argument. The cheat popups are registered in developer builds only.
 */
#include "core/config/GameConfig.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "platform_sdk/ads/AdScenario.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOption.h"
#include "ui/popups/PopupReview.h"

namespace {

constexpr int SampleUserId = 104'273;

/// The settings of a player who has logged in, with one of their panels open over them.
void ShowOption(const char* panel) {
    // Set before the popup is shown, so that anything it reads while opening already finds a user
    // id. Nothing here resets it afterwards.
    GameConfig::QX_UID = SampleUserId;
    const auto popup = PopupManager::Instance().Show(E_Resource::PopupOption);
    // A null panel leaves the settings as they open. A name, such as "languagePanel", has to
    // belong to a descendant of the popup's object, because the result of the search is used
    // directly.
    if (panel) popup->Object().FindDescendant(panel)->SetActive(true);
}

const Register<GalleryPage> Option("PopupOption", Gallery::Staged([] { ShowOption(nullptr); }));
const Register<GalleryPage> OptionLanguages("PopupOption-languages",
                                            Gallery::Staged([] { ShowOption("languagePanel"); }));
const Register<GalleryPage> OptionCoupon("PopupOption-coupon", Gallery::Staged([] { ShowOption("goCoupon"); }));
const Register<GalleryPage> Review1("PopupReview_1",
                                    Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupReview_1); }));
const Register<GalleryPage> Review2(
    "PopupReview_2", Gallery::Staged([] {
        PopupManager::Instance().Show<PopupReview_2>(E_Resource::PopupReview_2)->SetType(E_POPUP_REVIEW_TYPE::TYPE_1);
    }));
// Shows the same popup and resource as the page above; only the type passed to SetType differs.
const Register<GalleryPage> Review2Again(
    "PopupReview_2-again", Gallery::Staged([] {
        PopupManager::Instance().Show<PopupReview_2>(E_Resource::PopupReview_2)->SetType(E_POPUP_REVIEW_TYPE::TYPE_2);
    }));
const Register<GalleryPage> Fanpage(
    "PopupFanpage", Gallery::Staged([] {
        PopupManager::Instance().Show<PopupFanpage>(E_Resource::PopupFanpage)->SetObject({}, {}, {});
    }));
const Register<GalleryPage> AdsBalloon("Popup_Ads_Balloon", Gallery::Staged([] {
                                           PopupManager::Instance().Show(E_Resource::Popup_Ads_Balloon);
                                       }));
const Register<GalleryPage> AdsChangeQuest("Popup_Ads_ChangeQuest", Gallery::Staged([] {
                                               PopupManager::Instance().Show(E_Resource::Popup_Ads_ChangeQuest);
                                           }));
// The failure popup is opened through its own static Open, which takes the cause, so this page and
// the next differ only in that argument.
const Register<GalleryPage> AdsFailNotLoaded("Popup_Ads_Fail", Gallery::Staged([] {
                                                 PopupAdsFail::Open(E_ADMobFailureCause::AD_NOT_LOADED);
                                             }));
const Register<GalleryPage> AdsFailInit("Popup_Ads_Fail-initialize", Gallery::Staged([] {
                                            PopupAdsFail::Open(E_ADMobFailureCause::INITIALIZE_FAILED);
                                        }));

#if QUILLMARA_DEVELOPER
// An undefined macro counts as 0 in #if, so without QUILLMARA_DEVELOPER neither cheat page is
// registered.
const Register<GalleryPage> CSCheat("PopupUserCSCheat", Gallery::Staged([] {
                                        PopupManager::Instance().Show(E_Resource::PopupUserCSCheat);
                                    }));
const Register<GalleryPage> BSCheat("PopupBSCheat",
                                    Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::PopupBSCheat); }));
#endif

}  // namespace
