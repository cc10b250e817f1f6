#include <algorithm>

#include "backend/Route.h"
#include "base/text/Text.h"
#include "net/packets/MailPackets.h"

namespace {

// A mail's `body` is a `MailTriggerData` as JSON. One whose `uid` is null goes to everybody.
const Schema Tables(R"(
    CREATE TABLE IF NOT EXISTS mails (
        id INTEGER PRIMARY KEY, uid INTEGER, body TEXT NOT NULL, is_suspended INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS mails_read (uid INTEGER, mail_id INTEGER, PRIMARY KEY (uid, mail_id));
)");

constexpr int TriggeredMailType = 101;

bool IsBeingDelivered(const MailData& mail) {
    const std::int64_t now = UnixNow();
    return mail.delivery_start_at <= now && (mail.delivery_end_at == 0 || now < mail.delivery_end_at);
}

MailListRes ListMails(Backend& backend, Caller caller, const MailListReq& request) {
    const std::vector<std::string> owned = Text::Split(request.owned_mail_ids, ',');
    MailListRes::Data data;
    for (const Json& row : backend.Db().Query("SELECT * FROM mails WHERE uid IS NULL OR uid = ?", {caller.uid})) {
        auto mail = Codec::FromJsonText<MailTriggerData>(row["body"].AsString());
        mail.id = row["id"].AsInt();
        if (row["is_suspended"].AsInt() != 0) {
            data.suspended_mails.push_back(mail.id);
            continue;
        }
        if (!IsBeingDelivered(mail) || std::ranges::count(owned, std::to_string(mail.id)) > 0) continue;
        if (mail.mail_type == TriggeredMailType) {
            data.triggered_mails.push_back(mail);
        } else {
            data.mails.push_back(mail);
        }
    }
    return {MailListRes::GoodStatus, data};
}

MailCheckRewardRes StateOfMail(Backend& backend, Caller caller, const MailCheckRewardReq& request) {
    return {AsRecord<MailCheckRewardRes::Data>(backend.Db().QueryOne(
        "SELECT 1 AS is_read FROM mails_read WHERE uid = ? AND mail_id = ?", {caller.uid, request.mail_id}))};
}

MailEarnRewardRes MarkRead(Backend& backend, Caller caller, const MailEarnRewardReq& request) {
    backend.Db().Execute("INSERT OR IGNORE INTO mails_read VALUES (?, ?)", {caller.uid, request.mail_id});
    return {};
}

const Route List(HttpMethod::Post, "/v1/mails/list", ForPlayer(ListMails));
const Route State(HttpMethod::Post, "/v1/mails/state", ForPlayer(StateOfMail));
const Route Read(HttpMethod::Post, "/v1/mails/state/read", ForPlayer(MarkRead));

}  // namespace
