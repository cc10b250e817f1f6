#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "core/Singleton.h"
#include "net/packets/SupportPackets.h"

/// Hands out what customer support has granted, and the VIP rewards that come with the login, one popup at a time
/// and VIP rewards first, and tells the server what became of each. An entry that was granted is saved with the grant
/// until the server has heard of it, so a lost confirmation is sent again and never grants twice.
class UserCsManager : public Singleton<UserCsManager> {
public:
    /// The key-value entries of granted ids that the server has not yet confirmed.
    static constexpr std::string_view GrantedCsKey = "UserCsGrantedIds";
    static constexpr std::string_view GrantedVipKey = "UserVipGrantedIds";

    void Initialize();
    void Init() { Initialize(); }
    void CheckCsInfo();
    bool HasCsInfoList() const;
    /// A waiting VIP reward or customer-service entry has this reward kind.
    bool HasOtherCsType(int type) const;
    void SetCsInfoList(std::vector<CsInfo> list);
    void SetVipReward(std::vector<VipReward> list);
    static CsInfo ConvertToCsInfo(const VipReward& reward);

    bool CsInfoResult(int id, int state);
    bool VipRewardResult(int id, int state);
    /// Called with the grant, before it is saved.
    static void MarkCsGranted(int id);
    static void MarkVipGranted(int id);

    bool IsLoaded() const { return _isLoaded; }

    std::optional<std::vector<CsInfo>> listCsInfo;
    std::optional<std::vector<VipReward>> vipInfo;

private:
    void ShowPopupUserissue();
    void ShowCouponsWhenDone() const;
    /// Confirms again, without a popup, the entries that were granted before; true when it took one.
    bool ConfirmGrantedAgain();
    /// Lets go of what the game before a restart held: the new game's logins bring its own.
    void FollowTheGame();

    bool _isLoaded = false;
    /// Entries granted in this run whose save did not hold: the server hears of them only once a save holds them.
    std::set<int> _csUnsaved;
    std::set<int> _vipUnsaved;
    /// The game whose logins brought the lists; they end with it.
    Lifetime _listsGame;
    /// Ends what waits on the manager: it lives as long as the process.
    Owner _life;
};
