/*
 * Serves players their mail over three POST routes and gives the operator commands that add, list,
 * expire and suspend it. A mail is one row of `mails`, with its suspension in a column outside the
 * JSON body, and claims are rows of `mails_read`. The two routes about a single mail first pass
 * RequireMailOf. AddMail inserts a row and then rewrites its body with the new id, while expire
 * and suspend share ChangeMail, which loads, alters and stores a body.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "backend/Command.h"
#include "backend/Route.h"
#include "base/text/Parse.h"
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
constexpr int DefaultLifespanDays = 30;

/// A mail carries its text in each of the game's languages; the client shows the player's, or else the English.
struct MailLanguage {
    // Doubles as the suffix of the command's options: "ko" gives title-ko and text-ko. "en" is
    // tested for by name and takes the options without a suffix.
    std::string_view code;
    // A pointer to member, so that MessageOf can fill the ten cells in one loop instead of naming
    // each.
    MailMessageCellData MailMessageData::* cell;
    /// What a mail given no text says.
    MailMessageCellData sample;
};

const MailLanguage Languages[] = {
    {"en", &MailMessageData::en, {"A letter from the island", "With the keepers' regards."}},
    {"ko", &MailMessageData::ko, {"섬에서 온 편지", "지킴이들이 안부를 전합니다."}},
    {"fr", &MailMessageData::fr, {"Une lettre de l'île", "Avec les amitiés des Gardiens."}},
    {"de", &MailMessageData::de, {"Ein Brief von der Insel", "Herzliche Grüße von den Hütern."}},
    {"es", &MailMessageData::es, {"Una carta de la isla", "Con cariño, los Guardianes."}},
    {"it", &MailMessageData::it, {"Una lettera dall'isola", "Con i saluti dei Custodi."}},
    {"ru", &MailMessageData::ru, {"Письмо с острова", "С приветом от Хранителей."}},
    {"ja", &MailMessageData::ja, {"島からの手紙", "守り人たちより、心をこめて。"}},
    {"zh_hant", &MailMessageData::zh_hant, {"來自島上的信", "守護者們向你問好。"}},
    {"zh_hans", &MailMessageData::zh_hans, {"来自岛上的信", "守护者们向你问好。"}},
};

// Names the options for the languages other than English. AddMail adds them to the options it
// accepts and MessageOf tests whether one of them was given, so a new entry in Languages reaches
// both without further change.
std::vector<std::string> TextOptions() {
    std::vector<std::string> options;
    for (const MailLanguage& language : Languages) {
        if (language.code == "en") continue;
        options.push_back(fmt::format("title-{}", language.code));
        options.push_back(fmt::format("text-{}", language.code));
    }
    return options;
}

/// `--title` and `--text` are the English, `--title-ko` and `--text-ko` the Korean, and so on. What English is not
/// given is the sample's; a mail given no text at all says the sample in every language, and one given some says
/// nothing in the other languages that it was not given, so that the player reads the English.
MailMessageData MessageOf(const CommandWords& given) {
    const std::vector<std::string> others = TextOptions();
    const bool isSample =
        !given.Last("title") && !given.Last("text") &&
        std::ranges::none_of(others, [&](const std::string& option) { return given.Last(option).has_value(); });
    MailMessageData message;
    for (const MailLanguage& language : Languages) {
        MailMessageCellData& cell = message.*language.cell;
        if (language.code == "en") {
            // Each half falls back by itself: with only --title "Hi", the mail says "Hi" over the
            // sample's text.
            cell = {given.Last("title").value_or(language.sample.title),
                    given.Last("text").value_or(language.sample.content)};
            continue;
        }
        const auto title = given.Last(fmt::format("title-{}", language.code));
        const auto text = given.Last(fmt::format("text-{}", language.code));
        if (title || text) {
            // One half is enough to give the language its own cell, and the other is then left
            // empty and not taken from the sample: --title-ko alone yields a Korean title with no
            // text.
            cell = {title.value_or(""), text.value_or("")};
        } else if (isSample) {
            cell = language.sample;
        }
    }
    return message;
}

bool IsBeingDelivered(const MailData& mail) {
    const std::int64_t now = UnixNow();
    // The end is exclusive, and 0 stands for no end. `mail expire` relies on the first: it sets
    // the end to the current second, and now < now is already false.
    return mail.delivery_start_at <= now && (mail.delivery_end_at == 0 || now < mail.delivery_end_at);
}

/// The ids that the player already has; anything but a list of ids is refused.
std::vector<int> OwnedIds(const std::string& text) {
    std::vector<int> ids;
    // Owning no mail is a valid state, so an empty text returns here, before the loop could take
    // an empty part for a bad id.
    if (text.empty()) return ids;
    for (const std::string& part : Text::Split(text, ',')) {
        const auto id = Text::TryParse<int>(part);
        if (!id) throw Refusal(ServerError::INVALID_PARAMETER);
        ids.push_back(*id);
    }
    return ids;
}

/// A mail that exists and is addressed to the caller, or to everybody.
void RequireMailOf(Backend& backend, Caller caller, int mailId) {
    // A uid of NULL never equals anything in SQL, hence the separate test for mail to everybody.
    // An unknown id and another player's mail give the same refusal, so the caller cannot tell
    // them apart.
    const auto row =
        backend.Db().QueryOne("SELECT id FROM mails WHERE id = ? AND (uid IS NULL OR uid = ?)", {mailId, caller.uid});
    if (!row) throw Refusal(ServerError::INVALID_PARAMETER);
}

MailListRes ListMails(Backend& backend, Caller caller, const MailListReq& request) {
    const std::vector<int> owned = OwnedIds(request.owned_mail_ids);
    MailListRes::Data data;
    for (const Json& row : backend.Db().Query("SELECT * FROM mails WHERE uid IS NULL OR uid = ?", {caller.uid})) {
        auto mail = Codec::FromJsonText<MailTriggerData>(row["body"].AsString());
        mail.id = row["id"].AsInt();
        // Comes before the tests of time and ownership: a suspended mail is reported by id even if
        // the player owns it or its time is over, so that the client can withdraw it.
        if (row["is_suspended"].AsInt() != 0) {
            data.suspended_mails.push_back(mail.id);
            continue;
        }
        // Owned mail is left out, so a mail travels in full only until the client names it among
        // `owned_mail_ids`.
        if (!IsBeingDelivered(mail) || std::ranges::count(owned, mail.id) > 0) continue;
        if (mail.mail_type == TriggeredMailType) {
            data.triggered_mails.push_back(mail);
        } else {
            data.mails.push_back(mail);
        }
    }
    return {MailListRes::GoodStatus, data};
}

MailCheckRewardRes StateOfMail(Backend& backend, Caller caller, const MailCheckRewardReq& request) {
    RequireMailOf(backend, caller, request.mail_id);
    // A row exists only once the mail was marked read, by MarkRead or by `mail add --claimed`, so
    // its presence is the answer.
    return {AsRecord<MailCheckRewardRes::Data>(backend.Db().QueryOne(
        "SELECT 1 AS is_read FROM mails_read WHERE uid = ? AND mail_id = ?", {caller.uid, request.mail_id}))};
}

MailEarnRewardRes MarkRead(Backend& backend, Caller caller, const MailEarnRewardReq& request) {
    RequireMailOf(backend, caller, request.mail_id);
    // The primary key is the pair of uid and mail id, so a repeated claim adds no row and is still
    // answered as a success.
    backend.Db().Execute("INSERT OR IGNORE INTO mails_read VALUES (?, ?)", {caller.uid, request.mail_id});
    return {};
}

const Route List(HttpMethod::Post, "/v1/mails/list", ForPlayer(ListMails));
const Route State(HttpMethod::Post, "/v1/mails/state", ForPlayer(StateOfMail));
const Route Read(HttpMethod::Post, "/v1/mails/state/read", ForPlayer(MarkRead));

// Seeding, for a person at the command line and for the driver.

/// "A:B:C" as whole numbers, exactly `count` of them.
std::vector<std::int64_t> Numbers(std::string_view option, const std::string& text, std::size_t count) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    std::vector<std::int64_t> numbers;
    for (const std::string& part : parts) {
        const auto number = Text::TryParse<std::int64_t>(part);
        if (!number) break;
        numbers.push_back(*number);
    }
    // Both sizes are needed. With a count of 3, "1:2:3:x" stops at x with three numbers and is
    // caught by its four parts; "1:x:3" has three parts and is caught by its single number.
    if (numbers.size() != count || parts.size() != count) {
        throw std::invalid_argument(
            fmt::format("--{}: '{}' is not {} whole numbers joined by ':'", option, text, count));
    }
    return numbers;
}

int Int32(std::string_view option, std::int64_t value) {
    // Checked before the cast, which would otherwise turn 4294967297 into 1 without a word.
    if (value < INT32_MIN || value > INT32_MAX) {
        throw std::invalid_argument(fmt::format("--{}: {} does not fit a 32-bit number", option, value));
    }
    return static_cast<int>(value);
}

std::string AddMail(Backend& backend, const std::vector<std::string>& words) {
    std::vector<std::string> options = TextOptions();
    for (const char* option : {"uid", "reward", "title", "text", "type", "filter", "days", "start", "end", "ends-in",
                               "order", "thumbnail"}) {
        options.emplace_back(option);
    }
    // The views point into `options`, so they are taken only after the last name was added; a
    // vector that grows moves its strings.
    const CommandWords given(words, std::vector<std::string_view>(options.begin(), options.end()),
                             {"claimed", "trigger"});
    MailTriggerData mail;
    mail.mail_type = given.Has("trigger") ? TriggeredMailType : Int32("type", given.Integer("type", 0));
    mail.thumbnail_type = Int32("thumbnail", given.Integer("thumbnail", 0));
    mail.message_data = MessageOf(given);
    mail.delivery_start_at = given.Integer("start", 0);
    mail.delivery_end_at = given.Integer("end", 0);
    // --ends-in is counted from now and wins over --end when both are given.
    if (given.Last("ends-in")) mail.delivery_end_at = UnixNow() + given.Integer("ends-in");
    mail.lifespan_days = Int32("days", given.Integer("days", DefaultLifespanDays));
    mail.display_order = Int32("order", given.Integer("order", 0));
    // Any kind and count go in, so that a client's handling of broken mail can be tried.
    for (const std::string& reward : given.All("reward")) {
        const auto numbers = Numbers("reward", reward, 3);
        mail.items.push_back(
            {0, Int32("reward", numbers[0]), Int32("reward", numbers[1]), Int32("reward", numbers[2])});
    }
    for (const std::string& filter : given.All("filter")) {
        const auto colon = filter.find(':');
        const auto type = Text::TryParse<int>(filter.substr(0, colon));
        // Tested before the value is cut out: without a colon, colon + 1 would wrap round to 0 and
        // the whole text would become the value. Only the first colon divides, so "3:a:b" is type
        // 3 with the value "a:b".
        if (colon == std::string::npos || !type) {
            throw std::invalid_argument(fmt::format("--filter: '{}' is not TYPE:VALUE", filter));
        }
        mail.filters.push_back({*type, filter.substr(colon + 1)});
    }
    const std::optional<std::int64_t> uid = given.Last("uid") ? std::optional(given.Integer("uid")) : std::nullopt;
    backend.Db().Execute("INSERT INTO mails (uid, body) VALUES (?, ?)",
                         {uid ? Json(*uid) : Json(), Json(Codec::ToJsonText(mail))});
    // SQLite gives a new row of such a table one more than the largest id, so the mail just
    // inserted has the maximum.
    const auto newest = backend.Db().QueryOne("SELECT MAX(id) AS id FROM mails");
    const int id = newest ? newest->Get("id").AsInt() : 0;
    if (given.Has("claimed")) {
        if (!uid) throw std::invalid_argument("--claimed needs the --uid of the player who claimed it");
        backend.Db().Execute("INSERT OR IGNORE INTO mails_read VALUES (?, ?)", {*uid, id});
    }
    // The items carry the mail's id, which is known only after the insert; the body is therefore
    // encoded and stored a second time.
    for (auto& item : mail.items) item.mail_id = id;
    backend.Db().Execute("UPDATE mails SET body = ? WHERE id = ?", {Json(Codec::ToJsonText(mail)), id});
    return fmt::format("mail {}", id);
}

std::string ListAll(Backend& backend, const std::vector<std::string>& words) {
    const CommandWords given(words, {"uid"});
    std::string lines;
    for (const Json& row : backend.Db().Query("SELECT * FROM mails ORDER BY id")) {
        // Mail to everybody stays in one player's list, since that player gets it too.
        if (given.Last("uid") && !row["uid"].IsNull() && row["uid"].AsInt64() != given.Integer("uid")) continue;
        const auto mail = Codec::FromJsonText<MailTriggerData>(row["body"].AsString());
        std::vector<std::string> items;
        items.reserve(mail.items.size());
        for (const auto& item : mail.items) {
            items.push_back(fmt::format("{}:{}:{}", item.item_type, item.item_index, item.item_count));
        }
        std::vector<int> claimedBy;
        for (const Json& read : backend.Db().Query("SELECT uid FROM mails_read WHERE mail_id = ?", {row["id"]})) {
            claimedBy.push_back(read["uid"].AsInt());
        }
        lines += fmt::format("{} to {} type {} ends {}{}: \"{}\" [{}] claimed by [{}]\n", row["id"].AsInt(),
                             row["uid"].IsNull() ? "everybody" : std::to_string(row["uid"].AsInt64()), mail.mail_type,
                             mail.delivery_end_at, row["is_suspended"].AsInt() != 0 ? " suspended" : "",
                             mail.message_data.en.title, fmt::join(items, " "), fmt::join(claimedBy, " "));
    }
    // Cuts the last newline. The test for empty comes first because size() - 1 would wrap round on
    // an empty text.
    return lines.empty() ? "no mail" : lines.substr(0, lines.size() - 1);
}

/// Changes one stored mail.
template <typename Change>
std::string ChangeMail(Backend& backend, const std::vector<std::string>& words, Change change) {
    const CommandWords given(words, {"id"});
    const int id = Int32("id", given.Integer("id"));
    const auto row = backend.Db().QueryOne("SELECT body FROM mails WHERE id = ?", {id});
    if (!row) throw std::invalid_argument(fmt::format("there is no mail {}", id));
    auto mail = Codec::FromJsonText<MailTriggerData>(row->Get("body").AsString());
    // `change` works on the decoded mail, and the body is written back afterwards. The id is
    // passed for changes to other columns, which the UPDATE below leaves alone.
    change(mail, id);
    backend.Db().Execute("UPDATE mails SET body = ? WHERE id = ?", {Json(Codec::ToJsonText(mail)), id});
    return fmt::format("mail {}", id);
}

const BackendCommand AddCommand(
    "mail add",
    "[--uid N] [--reward KIND:ID:COUNT ...] [--title T] [--text T] [--title-LANG T] [--text-LANG T] [--trigger] "
    "[--filter TYPE:VALUE ...] "
    "[--type N] [--days N] [--start UNIX] [--end UNIX | --ends-in SECONDS] [--order N] [--thumbnail N] [--claimed]",
    "adds a mail, to one player or to everybody; LANG is ko, fr, de, es, it, ru, ja, zh_hant or zh_hans; --claimed "
    "counts it as claimed by that player",
    AddMail);
const BackendCommand ListCommand("mail list", "[--uid N]", "lists the mails, or those that a player gets", ListAll);
const BackendCommand ExpireCommand("mail expire", "--id N", "ends a mail now", [](Backend& backend, const auto& words) {
    return ChangeMail(backend, words, [](MailTriggerData& mail, int) { mail.delivery_end_at = UnixNow(); });
});
const BackendCommand SuspendCommand("mail suspend", "--id N", "withdraws a mail from those who have it",
                                    [](Backend& backend, const auto& words) {
                                        // Suspension is a column and no part of the body, so this
                                        // change writes it itself and leaves the mail as it was.
                                        return ChangeMail(backend, words, [&backend](MailTriggerData&, int id) {
                                            backend.Db().Execute("UPDATE mails SET is_suspended = 1 WHERE id = ?",
                                                                 {id});
                                        });
                                    });

}  // namespace
