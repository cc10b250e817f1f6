#include "rewards/support/EventCouponManager.h"

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "engine/routines/Routine.h"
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
}

void EventCouponManager::SetCouponInfoList(const std::vector<EventCouponReward>& list) {
    // The server has spent the coupon; what it gave must outlive a quit or a crash before the claim.
    listCouponInfo.insert(listCouponInfo.end(), list.begin(), list.end());
    StorePending({listCouponInfo.begin() + _granted, listCouponInfo.end()});
    if (list.empty()) return;
    if (DataManager* data = Global::Find<DataManager>()) data->SaveAll(eSaveOrigin::SAVE_GET_CS_REWARD);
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
