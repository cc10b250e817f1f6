/*
 * Registers gallery pages for the system notices, the toasts, the purchase cover and the
 * letterbox. The notice and toast functions walk their whole enum, so a new value gets its page
 * with no change here. The lambdas do the showing, on a stage that the gallery prepares.
 */
#include "core/toasts/ToastMessage.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

GalleryPage DataErrorPage(E_SYSTEMNOTICE_USERDATAERROR_TYPE subtype, bool withCloudGuide) {
    return Gallery::Staged([=] {
        const auto notice = PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::UserDataError);
        notice->SetSubType(subtype, "");
        // Both parts are switched together, so a page has the guide's button and its text or
        // neither.
        for (const char* part : {"buttonDataErrorCloudGuide", "containerCloudGuideTextInSaveError"}) {
            notice->Object().FindDescendant(part)->SetActive(withCloudGuide);
        }
    });
}

GalleryPageMap SystemNoticePages() {
    GalleryPageMap pages;
    for (const auto type : EnumValues<E_SYSTEMNOTICE_TYPE>()) {
        pages["Notice-" + EnumName(type)] = Gallery::Staged([=] { PopupSystemNotice::Open(type); });
    }
    // Comes after the loop, because assigning to the same key replaces the plain notice that the
    // loop stored there.
    pages["Notice-UserDataError"] = DataErrorPage(E_SYSTEMNOTICE_USERDATAERROR_TYPE::LOAD, false);
    pages["Notice-UserDataError-cloud"] = DataErrorPage(E_SYSTEMNOTICE_USERDATAERROR_TYPE::SAVE, true);
    return pages;
}

GalleryPageMap ToastPages() {
    GalleryPageMap pages;
    for (const auto type : EnumValues<ToastMessageType>()) {
        pages["Toast-" + EnumName(type)] = Gallery::Staged([=] { ToastMessage::Show(type); });
    }
    return pages;
}

void ShowCover() {
    CoverManager::Instance().ShowImmediately(CoverManager::E_Type::IN_APP_PURCHASE, true);
}

void ShowLetterBox() {
    // A 4:3 screen, set before the template is instantiated.
    World::Current().SetScreenSize({1024, 768});
    Template::Get("LetterBox").Instantiate();
}

const Register<GalleryPage> LetterBox("LetterBox", Gallery::Staged(ShowLetterBox));
const Register<GalleryPages> SystemNotices("system notices", {SystemNoticePages});
const Register<GalleryPages> Toasts("toasts", {ToastPages});
const Register<GalleryPage> Cover("Cover", Gallery::Staged(ShowCover));

}  // namespace
