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

    // TODO(rewards): receiving, reading and claiming mail.

    OrderedMap<int, std::shared_ptr<SerializeMailData>> MailDictionary;
    OrderedMap<int, int> ReadMailStatus;
    OrderedMap<int, int> EarnRewardList;
    std::string ISOCode;
    /// The mails that wait for the player to reach something.
    OrderedMap<int, std::shared_ptr<SerializeMailData>> TriggerDictionary;

    CODEC_FIELDS(MailDictionary, ReadMailStatus, EarnRewardList, ISOCode, TriggerDictionary)
};
