// What the charge-and-release kinds do once they have nothing left to give.

#include "board/engine/services/EventCampPopups.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "board/objects/consume/signs/EventFeverTimeConsume.h"
#include "board/objects/consume/signs/EventGuideConsume.h"
#include "board/objects/consume/signs/WoodSignConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/popups/Popups.h"
#include "core/popups/SystemNotices.h"
#include "core/resources/E_Resource.h"
#include "data/specs/SpecManager.h"

namespace {

/// A fever-time object whose id ends in this digit sells its fever instead of giving it for a video.
constexpr int SaleDigit = 2;

// Picks the popup by the sign's object id. The services may be absent, and then no popup opens; an
// id not listed here opens none either.
void OpenSignPopup(int signID) {
    Popups* popups = ServiceSlot<Popups>::Get();
    ObjectPopups* objectPopups = ServiceSlot<ObjectPopups>::Get();
    SystemNotices* notices = ServiceSlot<SystemNotices>::Get();
    switch (signID) {
        case GameConst::WOOD_SIGN_REVIEW_ID:
            if (popups) popups->Show(E_Resource::PopupReview_1);
            return;
        case GameConst::WOOD_SIGN_CLOUD_SETTING_ID:
            if (objectPopups) objectPopups->ShowCloudSaveSettings();
            return;
        case GameConst::WOOD_SIGN_LIKE_ID:
            if (notices) notices->Open(E_SYSTEMNOTICE_TYPE::FacebookLike);
            return;
        case GameConst::WOOD_SIGN_PRICING_1:
        case GameConst::WOOD_SIGN_PRICING_2:
            if (popups) popups->Show(E_Resource::PopupNotice);
            return;
        case GameConst::WOOD_SIGN_FANPAGE_2:
            if (notices) notices->Open(E_SYSTEMNOTICE_TYPE::FacebookLike_2);
            return;
        default: return;
    }
}

}  // namespace

// The sign goes whether or not a popup opened. The id is read before the despawn.
void WoodSignConsume::EndStep() {
    OpenSignPopup(HostObject()->ObjectID());
    HostObject()->DespawnByConsume();
}

// The object is not removed here, only in the success callback. If the offer is not taken, a later
// tap on the empty object makes it again.
void EventFeverTimeConsume::ShowPopupFeverTime() {
    const Callback<> success{this, &EventFeverTimeConsume::onCallbackSuccess};
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) {
        // Tests the last decimal digit: an id of 1302 gives true and offers the sale, 1301 gives
        // false and offers the video.
        popups->OfferFeverTime(HostObject()->ObjectID() % 10 == SaleDigit, success);
    }
}

// The only place where this kind uses up its object.
void EventFeverTimeConsume::onCallbackSuccess() {
    HostObject()->DespawnByConsume();
}

// Adds only a log line that names the kind. The base looks the table up again and removes the
// object if it is absent.
void EventGuideConsume::Initialize(CampObjectBase& host) {
    if (!Global::SpecMgr().TryGetChargeBehaviourSpec(host.ObjectID()))
        SRLog::LogError("EventGuideConsume chargeSpec is null");
    ChargeReleaseConsume::Initialize(host);
}

// The notice is optional and the removal is not: without the popup service the object still goes.
void EventGuideConsume::ShowingEventGuidePopup() {
    if (EventCampPopups* const popups = ServiceSlot<EventCampPopups>::Get()) popups->OpenGuideNotice();
    HostObject()->DespawnByConsume();
}
