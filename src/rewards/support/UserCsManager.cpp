/*
 * Walks the waiting VIP rewards and support entries one popup at a time and reports what became of
 * them to the server. CheckCsInfo drives this: it retries a save that failed, takes out entries
 * already marked as granted, then schedules a popup for the next frame. The popup's result takes
 * the entry off its list and calls CheckCsInfo again, until both lists are empty. The mark in
 * SupportStore is set with the grant and removed by the report's callback, so it decides between a
 * popup and a bare confirmation.
 */
#include "rewards/support/UserCsManager.h"

#include <algorithm>

#include "base/text/Text.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "engine/routines/Routine.h"
#include "net/NetworkManager.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/PopupUserissue.h"
#include "rewards/support/SupportStore.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "ui/popups/PopupManager.h"

namespace {

Routine ShowAtEndOfFrame(Callback<> show) {
    co_await NextFrame();
    show();
}

}  // namespace

void UserCsManager::Initialize() {
    _isLoaded = true;
    FollowTheGame();
    CheckCsInfo();
}

void UserCsManager::SetCsInfoList(std::vector<CsInfo> list) {
    // Must come before the assignment: at the first login after a restart it clears both lists,
    // and would take the new one with them. The other setter at the same login then finds the game
    // unchanged and leaves this list alone.
    FollowTheGame();
    listCsInfo = std::move(list);
}

void UserCsManager::SetVipReward(std::vector<VipReward> list) {
    FollowTheGame();
    vipInfo = std::move(list);
}

void UserCsManager::FollowTheGame() {
    const Handle<Global> global = Global::Registered();
    const Lifetime game = global ? global->Life() : Lifetime();
    // Same game, so waiting entries and unsaved ids stay.
    if (game == _listsGame) return;
    // This manager outlives a restart. A login that brings no entries leaves those that wait, but only within its
    // game: after a restart an entry still held here may have been taken since (on another device, whose cloud copy
    // comes in holding it) or belong to the account played before, and the state that the grants went into is gone.
    _listsGame = game;
    listCsInfo.reset();
    vipInfo.reset();
    _csUnsaved.clear();
    _vipUnsaved.clear();
}

bool UserCsManager::HasCsInfoList() const {
    return (vipInfo && !vipInfo->empty()) || (listCsInfo && !listCsInfo->empty());
}

bool UserCsManager::HasOtherCsType(int type) const {
    if (vipInfo && std::ranges::any_of(*vipInfo, [type](const VipReward& vip) { return vip.r_type == type; })) {
        return true;
    }
    return listCsInfo && std::ranges::any_of(*listCsInfo, [type](const CsInfo& cs) { return cs.r_type == type; });
}

CsInfo UserCsManager::ConvertToCsInfo(const VipReward& reward) {
    return {.id = reward.id,
            .r_type = reward.r_type,
            .r_idx = reward.r_idx,
            .r_cnt = reward.r_cnt,
            .message = reward.message};
}

void UserCsManager::CheckCsInfo() {
    // A grant that is only in memory is reported once a save holds it: reported first, a death would lose it while the
    // server counts it as given.
    if ((!_csUnsaved.empty() || !_vipUnsaved.empty()) && Global::DataMgr().SaveAll(eSaveOrigin::SAVE_GET_CS_REWARD)) {
        // The save now holds these grants and their marks, so ConfirmGrantedAgain may report the
        // ids if the server lists them again.
        _csUnsaved.clear();
        _vipUnsaved.clear();
    }
    // Each pass that returns true has erased one entry, so the loop ends, and no popup is shown
    // for an entry that is marked as granted.
    while (ConfirmGrantedAgain()) {
    }
    if (!HasCsInfoList()) return;
    Global::StartCoroutine(ShowAtEndOfFrame({_life, [this] { ShowPopupUserissue(); }}));
}

bool UserCsManager::ConfirmGrantedAgain() {
    if (vipInfo) {
        const auto granted = std::ranges::find_if(
            *vipInfo, [](const VipReward& vip) { return SupportStore::Contains(GrantedVipKey, vip.id); });
        if (granted != vipInfo->end()) {
            // Copied out first, since the erase invalidates the iterator.
            const int id = granted->id;
            vipInfo->erase(granted);
            // Granted, but no save holds it yet: the entry leaves the list without a popup or a
            // report, and its mark stays for a later login.
            if (_vipUnsaved.contains(id)) return true;
            // The mark goes only when the callback runs. If it never does, the mark is still there
            // the next time the server lists this id, and the report is sent again.
            NetworkManager::Instance().UserVipReward(id, {_life, [id] { SupportStore::Remove(GrantedVipKey, id); }},
                                                     nullptr);
            return true;
        }
    }
    if (listCsInfo) {
        const auto granted = std::ranges::find_if(
            *listCsInfo, [](const CsInfo& cs) { return SupportStore::Contains(GrantedCsKey, cs.id); });
        if (granted != listCsInfo->end()) {
            const int id = granted->id;
            listCsInfo->erase(granted);
            if (_csUnsaved.contains(id)) return true;
            NetworkManager::Instance().UserCSReward(id, PopupUserissue::Claimed,
                                                    {_life, [id] { SupportStore::Remove(GrantedCsKey, id); }}, nullptr);
            return true;
        }
    }
    return false;
}

void UserCsManager::ShowPopupUserissue() {
    // Asked again because a frame has passed since CheckCsInfo looked, and the lists may have been
    // emptied meanwhile.
    if (!HasCsInfoList()) return;
    const Handle<PopupUserissue> popup = PopupManager::Instance().Show<PopupUserissue>(E_Resource::PopupUserissue);
    if (!popup) return;
    if (vipInfo && !vipInfo->empty()) {
        // The VIP reward is converted so that both kinds share one popup; the callbacks keep them
        // apart, each leading to its own list and its own key.
        popup->SetSpec(ConvertToCsInfo(vipInfo->front()),
                       {_life, [this](int id, int state) { VipRewardResult(id, state); }},
                       {_life, [](int id) { MarkVipGranted(id); }});
        // One popup carries one entry. A support entry waits until the VIP result leads back here
        // through CheckCsInfo.
        return;
    }
    if (listCsInfo && !listCsInfo->empty()) {
        popup->SetSpec(listCsInfo->front(), {_life, [this](int id, int state) { CsInfoResult(id, state); }},
                       {_life, [](int id) { MarkCsGranted(id); }});
    }
}

// Changes memory only; the save that follows the grant stores both together, so neither is on the
// disk without the other.
void UserCsManager::MarkCsGranted(int id) {
    SupportStore::Add(GrantedCsKey, id);
}

void UserCsManager::MarkVipGranted(int id) {
    SupportStore::Add(GrantedVipKey, id);
}

void UserCsManager::ShowCouponsWhenDone() const {
    // Coupon rewards that waited behind the support entries come once the last of these is done.
    if (!HasCsInfoList()) EventCouponManager::Instance().CheckCouponInfo();
}

bool UserCsManager::CsInfoResult(int id, int state) {
    if (listCsInfo) {
        const auto found = std::ranges::find(*listCsInfo, id, &CsInfo::id);
        const bool granted = state == PopupUserissue::Claimed;
        // Nothing is sent for this state. With id 12 and state -1, 12 joins the unsaved set and
        // leaves the list, and CheckCsInfo below tries the save again. Once that holds, the set is
        // cleared, and a later list with 12 is confirmed as Claimed through its mark.
        if (state == PopupUserissue::ClaimedUnsaved) {
            _csUnsaved.insert(id);
        } else {
            NetworkManager::Instance().UserCSReward(id, state,
                                                    {_life,
                                                     [id, granted] {
                                                         // Only a claim clears the mark; a refusal such as
                                                         // AlreadyOwned (3) is reported with its code and
                                                         // leaves the marks as they are.
                                                         if (granted) SupportStore::Remove(GrantedCsKey, id);
                                                     }},
                                                    nullptr);
        }
        if (found != listCsInfo->end()) listCsInfo->erase(found);
    }
    // Runs after the erase, or the entry just finished would be shown again. The result returned
    // below is true while entries still wait.
    CheckCsInfo();
    ShowCouponsWhenDone();
    return HasCsInfoList();
}

bool UserCsManager::VipRewardResult(int id, int state) {
    if (vipInfo) {
        const auto found = std::ranges::find(*vipInfo, id, &VipReward::id);
        // Unlike a support entry, a VIP reward is reported only if it is still listed, and the
        // report carries the id without the state.
        if (found != vipInfo->end()) {
            const bool granted = state == PopupUserissue::Claimed;
            if (state == PopupUserissue::ClaimedUnsaved) {
                _vipUnsaved.insert(id);
            } else {
                NetworkManager::Instance().UserVipReward(id,
                                                         {_life,
                                                          [id, granted] {
                                                              if (granted) SupportStore::Remove(GrantedVipKey, id);
                                                          }},
                                                         nullptr);
            }
            vipInfo->erase(found);
        }
    }
    CheckCsInfo();
    ShowCouponsWhenDone();
    return HasCsInfoList();
}
