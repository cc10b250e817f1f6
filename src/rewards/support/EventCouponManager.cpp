#include "rewards/support/EventCouponManager.h"

#include <random>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "engine/routines/Routine.h"
#include "net/NetworkManager.h"
#include "rewards/support/PopupUserissue.h"
#include "rewards/support/SupportStore.h"
#include "rewards/support/UserCsManager.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "ui/popups/PopupManager.h"

namespace {

Routine ShowAtEndOfFrame(Callback<> show) {
    co_await NextFrame();
    show();
}

std::string Encode(const std::vector<EventCouponReward>& list) {
    std::string text;
    for (const EventCouponReward& reward : list) {
        text += fmt::format("{}{}:{}:{}", text.empty() ? "" : ";", reward.r_type, reward.r_idx, reward.r_cnt);
    }
    return text;
}

/// The answers by which the server has surely given nothing for the coupon sent; after any other failure it may have
/// spent it.
bool IsRefusal(ServerError error) {
    return error == ServerError::EVENT_COUPON_NOT_COUPON || error == ServerError::EVENT_COUPON_DUPLICATE_COUPON;
}

/// A mark of its own for each coupon sent, drawn outside the game's seeded randomness.
std::string NewAsk() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

/// The note holds the request's mark, then the coupon as typed.
constexpr char NoteSeparator = ' ';

void Save() {
    if (DataManager* data = Global::Find<DataManager>()) data->SaveAll(eSaveOrigin::SAVE_GET_CS_REWARD);
}

std::vector<EventCouponReward> Decode(const std::string& text) {
    std::vector<EventCouponReward> list;
    for (const std::string& entry : Text::Split(text, ';')) {
        const std::vector<std::string> parts = Text::Split(entry, ':');
        const auto type = parts.size() == 3 ? Text::TryParse<int>(parts[0]) : std::nullopt;
        const auto index = parts.size() == 3 ? Text::TryParse<int>(parts[1]) : std::nullopt;
        const auto count = parts.size() == 3 ? Text::TryParse<int>(parts[2]) : std::nullopt;
        if (!type || !index || !count) {
            SRLog::LogErrorFormat("[EventCoupon] A waiting reward cannot be read: {}", entry);
            continue;
        }
        list.push_back({*type, *index, *count});
    }
    return list;
}

}  // namespace

void EventCouponManager::Initialize() {
    _isLoaded = true;
    if (const auto stored = SupportStore::Text(PendingKey); stored && listCouponInfo.empty()) {
        listCouponInfo = Decode(*stored);
        _granted = 0;
        // The support entries share the popup and come first; their last result shows the coupons.
        if (!UserCsManager::Instance().HasCsInfoList()) CheckCouponInfo();
    }
    if (const auto note = SupportStore::Text(AskedKey)) {
        Log::Info("[EventCoupon] The answer to the last coupon sent was lost; it is asked again");
        const std::size_t split = note->find(NoteSeparator);
        const std::string ask = split == std::string::npos ? std::string{} : note->substr(0, split);
        const std::string coupon = split == std::string::npos ? *note : note->substr(split + 1);
        Send(coupon, ask, true,
             {_life,
              [this] {
                  if (!UserCsManager::Instance().HasCsInfoList()) CheckCouponInfo();
              }},
             {});
    }
}

void EventCouponManager::Redeem(const std::string& coupon, Callback<> onSuccess, Callback<ServerError> onFail) {
    const std::string ask = NewAsk();
    SupportStore::SetText(AskedKey, ask + NoteSeparator + coupon);
    Save();
    Send(coupon, ask, false, std::move(onSuccess), std::move(onFail));
}

void EventCouponManager::Send(const std::string& coupon, const std::string& ask, bool resume, Callback<> onSuccess,
                              Callback<ServerError> onFail) {
    // The note goes whatever became of the popup that sent it.
    NetworkManager::DelegateOnFail refused{_life, [onFail = std::move(onFail)](ServerError error) {
                                               if (IsRefusal(error)) SupportStore::Erase(AskedKey);
                                               onFail(error);
                                           }};
    NetworkManager& net = NetworkManager::Instance();
    if (resume) {
        net.ResumeEventCoupon(coupon, ask, std::move(onSuccess), std::move(refused));
    } else {
        net.EventCoupon(coupon, ask, std::move(onSuccess), std::move(refused));
    }
}

void EventCouponManager::SetCouponInfoList(const std::vector<EventCouponReward>& list) {
    // The server has spent the coupon; what it gave must outlive a quit or a crash before the claim, and its note
    // leaves in the same save.
    const bool wasAsked = SupportStore::Text(AskedKey).has_value();
    SupportStore::Erase(AskedKey);
    listCouponInfo.insert(listCouponInfo.end(), list.begin(), list.end());
    StorePending({listCouponInfo.begin() + _granted, listCouponInfo.end()});
    if (!list.empty() || wasAsked) Save();
}

void EventCouponManager::StorePending(const std::vector<EventCouponReward>& list) const {
    if (list.empty()) {
        SupportStore::Erase(PendingKey);
    } else {
        SupportStore::SetText(PendingKey, Encode(list));
    }
}

void EventCouponManager::CheckCouponInfo() {
    if (listCouponInfo.empty()) return;
    Global::StartCoroutine(ShowAtEndOfFrame({_life, [this] { ShowPopupUserissue(); }}));
}

void EventCouponManager::ShowPopupUserissue() {
    if (listCouponInfo.empty()) return;
    const Handle<PopupUserissue> popup = PopupManager::Instance().Show<PopupUserissue>(E_Resource::PopupUserissue);
    if (!popup) return;
    popup->SetSpec(listCouponInfo.front(), {_life, [this](int id, int state) { CouponInfoResult(id, state); }},
                   {_life, [this](int) { MarkFirstGranted(); }});
}

void EventCouponManager::MarkFirstGranted() {
    // Leaves the store with the grant, in the same save.
    _granted = 1;
    StorePending({listCouponInfo.begin() + std::min<std::size_t>(1, listCouponInfo.size()), listCouponInfo.end()});
}

bool EventCouponManager::CouponInfoResult(int /*id*/, int /*state*/) {
    if (!listCouponInfo.empty()) listCouponInfo.erase(listCouponInfo.begin());
    _granted = 0;
    StorePending(listCouponInfo);
    CheckCouponInfo();
    return HasCouponInfoList();
}
