#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "save/containers/ContainerBase.h"

/// One mail, as the server sent it.
struct SerializeMailData {
    struct MailMessageCellData {
        std::string Title;
        std::string Content;

        CODEC_VALUE_FIELDS(Title, Content)
    };

    struct MailMessageData {
        MailMessageCellData en, ko, fr, de, es, it, ru, ja, zh_hant, zh_hans;

        CODEC_VALUE_FIELDS(en, ko, fr, de, es, it, ru, ja, zh_hant, zh_hans)
    };

    struct MailItemData {
        int mail_id = 0;
        int item_type = 0;
        int item_index = 0;
        int item_count = 0;

        CODEC_VALUE_FIELDS(mail_id, item_type, item_index, item_count)
    };

    struct MailFilterData {
        int rule_type = 0;
        std::string rule_value;

        CODEC_VALUE_FIELDS(rule_type, rule_value)
    };

    int MailID = 0;
    int MailType = 0;
    int ThumbnailType = 0;
    MailMessageData MessageData;
    std::optional<std::int64_t> DeliveryStartAt;
    std::optional<std::int64_t> DeliveryEndAt;
    int LifespanDays = 0;
    int DisplayOrder = 0;
    std::vector<MailItemData> Items;
    std::vector<MailFilterData> FilterData;

    CODEC_FIELDS(MailID, MailType, ThumbnailType, MessageData, DeliveryStartAt, DeliveryEndAt, LifespanDays,
                 DisplayOrder, Items, FilterData)
};

/// The mailbox. Every map is by mail id.
struct UserMailData : SerializeDataBase, Cloneable<UserMailData> {
    std::string ToString() const override;
    void Clear() override { *this = {}; }

    /// Stores a mail of the ordinary list; false when its id is known already, which leaves that mail as it was.
    bool SaveMailData(std::shared_ptr<SerializeMailData> mail);
    /// Stores a mail that waits for a trigger, unless its id is known already.
    void SaveTriggerData(std::shared_ptr<SerializeMailData> triggerMail);
    /// A withdrawn mail leaves the mailbox and the waiting mails alike.
    void SuspendMailData(int mailId);
    /// Puts a released trigger mail into the mailbox, unless it is there already.
    void AddMail(std::shared_ptr<SerializeMailData> mail);
    /// Deletes the mails whose end has passed. Their read and claimed marks stay.
    void CheckActiveMailData();
    void WatchMail(int mailId);
    void CompleteEarnMail(int mailId);
    /// Whether the mail has rewards that are not claimed yet; changes nothing.
    bool EarnReward(int mailId) const;
    static bool HasReward(const SerializeMailData& mail) { return !mail.Items.empty(); }
    /// For a mail with rewards whether it is claimed, for one without whether it is read.
    bool IsReadMail(int mailId) const;
    int GetUnReadMailCount() const;
    /// Null for a position outside the ordered list.
    std::shared_ptr<SerializeMailData> GetMailDataByOrder(int order);
    /// Rebuilds the ordered view: unread first, then by display order, start and id.
    void Sort();
    bool CheckEarnReward(int mailId) const { return EarnRewardList.contains(mailId); }
    bool HasMailData(int mailId) const { return MailDictionary.contains(mailId); }
    void ClearWithoutCountry();
    void ShowDataList() const {}

    /// UTC ticks of a moment given in Unix seconds.
    static std::int64_t ParseDateTimeToTicks(std::int64_t seconds);

    OrderedMap<int, std::shared_ptr<SerializeMailData>> MailDictionary;
    OrderedMap<int, int> ReadMailStatus;
    OrderedMap<int, int> EarnRewardList;
    std::string ISOCode;
    /// The mails that wait for the player to reach something.
    OrderedMap<int, std::shared_ptr<SerializeMailData>> TriggerDictionary;

    CODEC_FIELDS(MailDictionary, ReadMailStatus, EarnRewardList, ISOCode, TriggerDictionary)

private:
    /// The ordered view of `MailDictionary`; not stored.
    std::vector<std::shared_ptr<SerializeMailData>> _mailDataList;
};
