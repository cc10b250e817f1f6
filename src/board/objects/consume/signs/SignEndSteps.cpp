// What the charge-and-release kinds do once they have nothing left to give.

#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/signs/EventFeverTimeConsume.h"
#include "board/objects/consume/signs/EventGuideConsume.h"
#include "board/objects/consume/signs/WoodSignConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/resources/E_Resource.h"
#include "data/specs/SpecManager.h"
#include "events/eventcamp/popups/Event_PopupNotice2.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/creatures/PopupFeverTime.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

/// A fever-time object whose id ends in this digit sells its fever instead of giving it for a video.
constexpr int SaleDigit = 2;

void OpenSignPopup(int signID) {
    PopupManager& popups = PopupManager::Instance();
    switch (signID) {
        case GameConst::WOOD_SIGN_REVIEW_ID: popups.Show(E_Resource::PopupReview_1); return;
        case GameConst::WOOD_SIGN_CLOUD_SETTING_ID:
            if (const auto cloud = popups.Show<PopupCloud_2>(E_Resource::PopupCloud_2)) {
                cloud->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_SAVE);
            }
            return;
        case GameConst::WOOD_SIGN_LIKE_ID: PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::FacebookLike); return;
        case GameConst::WOOD_SIGN_PRICING_1:
        case GameConst::WOOD_SIGN_PRICING_2: popups.Show(E_Resource::PopupNotice); return;
        case GameConst::WOOD_SIGN_FANPAGE_2: PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::FacebookLike_2); return;
        default: return;
    }
}

}  // namespace

void WoodSignConsume::EndStep() {
    OpenSignPopup(HostObject()->ObjectID());
    HostObject()->DespawnByConsume();
}

void EventFeverTimeConsume::ShowPopupFeverTime() {
    PopupManager& popups = PopupManager::Instance();
    const Callback<> success{this, &EventFeverTimeConsume::onCallbackSuccess};
    if (HostObject()->ObjectID() % 10 == SaleDigit) {
        if (const auto sale = popups.Show<PopupFeverTimeSale>(E_Resource::Popup_Ads_FeverTime_Sale)) {
            sale->SetInfo(success);
        }
    } else if (const auto popup = popups.Show<PopupFeverTime>(E_Resource::Popup_Ads_FeverTime)) {
        popup->SetInfo(success);
    }
}

void EventFeverTimeConsume::onCallbackSuccess() {
    HostObject()->DespawnByConsume();
}

void EventGuideConsume::Initialize(CampObjectBase& host) {
    if (!Global::SpecMgr().TryGetChargeBehaviourSpec(host.ObjectID()))
        SRLog::LogError("EventGuideConsume chargeSpec is null");
    ChargeReleaseConsume::Initialize(host);
}

void EventGuideConsume::ShowingEventGuidePopup() {
    if (const auto notice = PopupManager::Instance().Show<Event_PopupNotice2>(E_Resource::Event_PopupNotice2)) {
        notice->RefreshInfo();
    }
    HostObject()->DespawnByConsume();
}
