#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "net/MailInbox.h"
#include "net/packets/MailPackets.h"
#include "save/features/UserMailData.h"

namespace Mail {
class MailBoxRewardController;
class MailTriggerController;
}  // namespace Mail

/// The mailbox: asks the server for the player's mails, keeps them with their read and claimed marks, pays a mail's
/// rewards once and tells the server, and holds back the mails that wait for a trigger.
///
/// A claim is paid in this order, so that a crash at any moment loses nothing and pays nothing twice: the server is
/// asked whether the mail was claimed; the rewards are granted and marked claimed; the save is written; only then is
/// the server told. A crash before the save leaves the mail unclaimed on both sides, and one after it leaves a claimed
/// mail that the server asks about again, which then pays nothing.
class ModuleMail final : public CampEngineModule, public MailInbox {
public:
    static constexpr std::string_view ModuleName = "[Mail Module]";
    static constexpr int MailPopupPriority = 9;
    static constexpr int MailUnlockMissionLevel = 10;

    ModuleMail();
    ~ModuleMail() override;

    void Construct() override;
    void Init() override {}
    void PostInit() override;
    void Release() override {}
    void Destroy() override;

    /// Fires whenever the mailbox changes; the mailbox popup and the HUD button listen.
    Signal<> RefreshMail;

    /// Sends the ids already known, so that the server sends only new mails.
    void RequestMailList();
    void SetMailList(const std::vector<MailData>& mailList, const std::vector<MailTriggerData>& mailTriggerArr,
                     const std::vector<int>& suspendedMailArr) override;

    int GetUnreadMailCount() const;
    int GetMailCount() const;
    std::shared_ptr<SerializeMailData> GetMailData(int order);
    bool HasMail(int mailId) const;
    bool IsReadMail(int mailId) const;
    bool CheckEarnReward(int mailId) const;
    /// A released trigger mail joins the mailbox.
    void AddMail(std::shared_ptr<SerializeMailData> mail);
    void SortMail();
    void WatchMail(int mailId);
    /// Grants the mail's rewards, all or none; `onSuccess` runs once they are granted and saved.
    void EarnReward(int mailId, std::function<void()> onSuccess);
    /// A mail that the server already counts as claimed: it is marked read and claimed here too, granting nothing.
    void MarkClaimedAtServer(int mailId);
    /// The title and text to show, in the player's language, or in English where that language has neither.
    static SerializeMailData::MailMessageCellData GetCellTextData(
        const SerializeMailData::MailMessageData& messageData);

    /// The stored form of a mail of the server, with its end in UTC ticks.
    static std::shared_ptr<SerializeMailData> FromServer(const MailData& mail,
                                                         const std::vector<MailFilterData>& filters = {});

    Mail::MailTriggerController& TriggerController() { return *_mailTriggerController; }

private:
    void OnEarnSuccess(const SerializeMailData& mail, const std::function<void()>& onSuccess);
    /// Tells the server of a claim; the mail leaves the saved list of claims it has not heard of once it answers.
    void TellServerOfClaim(int mailId);
    /// Reports again every saved claim that the server has not heard of, while the device is online.
    void TellServerOfUntoldClaims();
    void OnEarnFail(const SerializeMailData& mail, const SerializeMailData::MailItemData& refused);
    /// The saved mailbox, which a cloud copy may replace at any time; null before the player's data is loaded.
    static UserMailData* Data();

    std::unique_ptr<Mail::MailBoxRewardController> _mailBoxRewardController;
    std::unique_ptr<Mail::MailTriggerController> _mailTriggerController;
    /// True once a mail list has been taken since the module was made.
    bool _isInit = false;
    /// Claims made in this run whose save did not hold: the server hears of them only once a save holds them.
    std::set<int> _claimsUnsaved;
    /// Offers the mailbox to the network client from `Construct` to `Destroy`.
    ServiceSlot<MailInbox>::Binding _mailbox;
};
