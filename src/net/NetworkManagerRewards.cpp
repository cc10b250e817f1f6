/*
 * Claims daily purchase payouts and support rewards, writes to customer support, and runs the
 * exchange around coupons. Claims on purchases refresh the saved record, while the support list
 * and coupon rewards go to `SupportAnswers`, where they wait to be handed out. A coupon goes
 * through up to three requests tied together by one `ask` mark: the first request, a resume if its
 * answer was lost, and a confirmation once the rewards are saved.
 */
#include "base/Ambient.h"
#include "base/Log.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "net/MakePacket.h"
#include "net/SupportAnswers.h"
#include "net/packets/PurchasePackets.h"
#include "net/packets/SupportPackets.h"
#include "platform/Device.h"
#include "save/DataManager.h"

void NetworkManager::SubscribeClaimRewardOnce(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    // The record is renewed before `onSuccess` runs, so the caller already reads the new state
    // there.
    const auto apply = [](const UserSubscribeRes& answer) {
        Global::DataMgr().RefreshSubscriptionInfo(answer.subscribe);
    };
    const UserSubscribeReq request{GameConfig::QX_UID};
    // Keeps the default cover, so the player cannot touch the screen, and claim again, while the
    // claim waits.
    SendAndWaitPacket(
        MakePacket<UserSubscribeRes>(E_Packet::SUBSCRIBE, request, std::move(onSuccess), std::move(onFail), apply));
}

void NetworkManager::PeriodClaimRewardOnce(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    const auto apply = [](const UserPeriodRes& answer) { Global::DataMgr().RefreshPeriodInfo(answer.period); };
    const UserPeriodReq request{GameConfig::QX_UID};
    SendAndWaitPacket(
        MakePacket<UserPeriodRes>(E_Packet::PERIOD, request, std::move(onSuccess), std::move(onFail), apply));
}

// Also called by the login, without callbacks. The list replaces the one that waited before, even
// when it is empty.
void NetworkManager::UserCSList(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    const auto apply = [](const UserCsListRes& answer) {
        ServiceSlot<SupportAnswers>::Require().SetCsList(answer.list);
    };
    const UserCSListReq request{GameConfig::QX_UID};
    SendAndWaitPacket(
        MakePacket<UserCsListRes>(E_Packet::CS_LIST, request, std::move(onSuccess), std::move(onFail), apply), false);
}

// Nothing from the answer is applied here; the caller learns only whether the server accepted the
// claim, and does the rest in `onSuccess`.
void NetworkManager::UserCSReward(int id, int state, DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    const UserCSRewardReq request{GameConfig::QX_UID, id, state};
    SendAndWaitPacket(
        MakePacket<UserCsRewardRes>(E_Packet::CS_REWARD, request, std::move(onSuccess), std::move(onFail)), false);
}

void NetworkManager::UserVipReward(int id, DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    const VipRewardReq request{GameConfig::QX_UID, id};
    SendAndWaitPacket(MakePacket<VipRewardRes>(E_Packet::VIP_REWARD, request, std::move(onSuccess), std::move(onFail)),
                      false);
}

// The caller chooses the cover, unlike with the other support requests here, which go out
// uncovered.
void NetworkManager::CsVipRequest(const std::string& message, DelegateOnSuccess onSuccess, DelegateOnFail onFail,
                                  bool isCover) {
    const Device& device = Ambient<Device>::Get();
    const CsVipReq request{.uid = GameConfig::QX_UID,
                           .device_id = device.id,
                           .platform = "android__mobile_",
                           .os = device.operatingSystem,
                           .app = GameConfig::DEV_VERSION(),
                           .message = message};
    SendAndWaitPacket(MakePacket<CsVipRes>(E_Packet::USER_CS_VIP, request, std::move(onSuccess), std::move(onFail)),
                      isCover);
}

namespace {

// Shared by the first request and the resume, so that rewards take the same way whichever of the
// two brings them.
NetworkManager::Packet CouponPacket(const EventCouponReq& request, NetworkManager::DelegateOnSuccess onSuccess,
                                    NetworkManager::DelegateOnFail onFail) {
    // The mark is copied, because `request` is a local of the caller and is gone by the time the
    // answer comes. It travels with the rewards so that the receiver knows which request they
    // belong to.
    const auto apply = [ask = request.ask](const EventCouponRes& answer) {
        Log::Info("EventCouponRev");
        ServiceSlot<SupportAnswers>::Require().SetCouponRewards(answer.reward, ask);
    };
    return MakePacket<EventCouponRes>(PacketKind::EVENT_COUPON, request, std::move(onSuccess), std::move(onFail),
                                      apply);
}

}  // namespace

// The caller has to keep `ask` until the rewards are saved. If the answer to mark "a1" is lost,
// `ResumeEventCoupon` must be given "a1" again, and `ConfirmEventCoupon` ends the exchange with
// the same "a1".
void NetworkManager::EventCoupon(const std::string& coupon, const std::string& ask, DelegateOnSuccess onSuccess,
                                 DelegateOnFail onFail) {
    Log::Info("EventCoupon");
    const EventCouponReq request{.uid = GameConfig::QX_UID, .coupon = coupon, .ask = ask};
    SendAndWaitPacket(CouponPacket(request, std::move(onSuccess), std::move(onFail)), false);
}

void NetworkManager::ResumeEventCoupon(const std::string& coupon, const std::string& ask, DelegateOnSuccess onSuccess,
                                       DelegateOnFail onFail) {
    Log::Info("EventCoupon");
    // Coupon and mark must be those of the lost request; `resume` is what tells the server that
    // this is not a new redemption.
    const EventCouponReq request{.uid = GameConfig::QX_UID, .coupon = coupon, .resume = true, .ask = ask};
    SendAndWaitPacket(CouponPacket(request, std::move(onSuccess), std::move(onFail)), false);
}

// Call this only after the save with the rewards has been written. If it came earlier and the game
// ended before saving, the server would refuse the resume and the rewards would be lost.
void NetworkManager::ConfirmEventCoupon(const std::string& coupon, const std::string& ask) {
    Log::Info("EventCoupon confirm");
    const EventCouponReq request{.uid = GameConfig::QX_UID, .coupon = coupon, .ask = ask, .confirm = true};
    // Its answer brings nothing; one that is lost leaves the server paying a resume that no saved note will ask for.
    SendAndWaitPacket(MakePacket<EventCouponRes>(PacketKind::EVENT_COUPON, request), false);
}
