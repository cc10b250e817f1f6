#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/packets/CommonPackets.h"

struct MailMessageCellData {
    std::string title;
    std::string content;

    CODEC_FIELDS(title, content)
};

struct MailMessageData {
    MailMessageCellData en, ko, fr, de, es, it, ru, ja, zh_hant, zh_hans;

    CODEC_FIELDS(en, ko, fr, de, es, it, ru, ja, zh_hant, zh_hans)
};

struct MailItemData {
    int mail_id = 0;
    int item_type = 0;
    int item_index = 0;
    int item_count = 0;

    CODEC_FIELDS(mail_id, item_type, item_index, item_count)
};

struct MailFilterData {
    int rule_type = 0;
    std::string rule_value;

    CODEC_FIELDS(rule_type, rule_value)
};

struct MailData {
    int id = 0;
    int mail_type = 0;
    int thumbnail_type = 0;
    MailMessageData message_data;
    /// In Unix seconds. An end of 0 means `lifespan_days` after the mail is received.
    std::int64_t delivery_start_at = 0;
    std::int64_t delivery_end_at = 0;
    int lifespan_days = 0;
    int display_order = 0;
    std::vector<MailItemData> items;

    CODEC_FIELDS(id, mail_type, thumbnail_type, message_data, delivery_start_at, delivery_end_at, lifespan_days,
                 display_order, items)
};

/// A mail that the game holds back until the player meets its filters.
struct MailTriggerData : MailData {
    std::vector<MailFilterData> filters;

    CODEC_FIELDS(id, mail_type, thumbnail_type, message_data, delivery_start_at, delivery_end_at, lifespan_days,
                 display_order, items, filters)
};

struct MailListReq {
    int uid = 0;
    int app_version = 0;
    std::string platform;
    int creature_power = 0;
    std::string country;
    /// Joined with commas.
    std::string owned_mail_ids;

    CODEC_FIELDS(uid, app_version, platform, creature_power, country, owned_mail_ids)
};

struct MailListRes {
    static constexpr int GoodStatus = 200;

    struct Data {
        std::vector<MailData> mails;
        std::vector<MailTriggerData> triggered_mails;
        std::vector<int> suspended_mails;

        CODEC_FIELDS(mails, triggered_mails, suspended_mails)
    };

    int status = 0;
    Data data;

    CODEC_FIELDS(status, data)
};

struct MailCheckRewardReq {
    int uid = 0;
    int mail_id = 0;

    CODEC_FIELDS(uid, mail_id)
};

struct MailCheckRewardRes {
    struct Data {
        /// 1 when the mail's reward has been taken.
        int is_read = 0;

        CODEC_FIELDS(is_read)
    };

    /// Absent from an answer that is not one, such as a refusal that came with a good status.
    std::optional<Data> data;
    int error = 0;

    CODEC_FIELDS(data, error)
};

using MailEarnRewardReq = MailCheckRewardReq;
using MailEarnRewardRes = EmptyResponse;

struct CountryCodeResult {
    std::string iso_code;

    CODEC_FIELDS(iso_code)
};

struct CountryCodeRes {
    CountryCodeResult data;

    CODEC_FIELDS(data)
};
