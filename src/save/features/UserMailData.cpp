/*
 * Keeps the mailbox as maps by mail id: the mails, their read and claimed marks, and the mails
 * still waiting for a trigger. Screens fetch mails by position from a sorted view, which is built
 * on first use and dropped when mails expire. Saving, suspending or reading a mail leaves a built
 * view as it was, so Sort() has to run before the change shows there. Marks can only be set while
 * the mail is in the mailbox.
 */
#include "save/features/UserMailData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/Format.h"
#include "base/time/DateTime.h"
#include "core/SRLog.h"

namespace {

template <class Map>
std::string IdsOf(const Map& map) {
    std::vector<int> ids;
    for (const auto& entry : map) ids.push_back(entry.first);
    return Text::Join(ids, ", ");
}

}  // namespace

std::string UserMailData::ToString() const {
    return fmt::format("UserMailData: Mail Key: {}, Read Key: {}, Trigger Key: {}, Earn Key: {}, ISOCode: {}",
                       IdsOf(MailDictionary), IdsOf(ReadMailStatus), IdsOf(TriggerDictionary), IdsOf(EarnRewardList),
                       ISOCode);
}

namespace {

/// Smaller display order first; then a mail with a start before one without, the later start first; then the larger
/// id first.
bool ListedBefore(const SerializeMailData& a, const SerializeMailData& b) {
    if (a.DisplayOrder != b.DisplayOrder) return a.DisplayOrder < b.DisplayOrder;
    // A missing start and a start of 0 count as the same. With equal display orders, starts of
    // 500, 300 and none are listed in just that order.
    const std::int64_t startA = a.DeliveryStartAt.value_or(0);
    const std::int64_t startB = b.DeliveryStartAt.value_or(0);
    if ((startA != 0) != (startB != 0)) return startA != 0;
    if (startA != startB) return startA > startB;
    return a.MailID > b.MailID;
}

}  // namespace

bool UserMailData::SaveMailData(std::shared_ptr<SerializeMailData> mail) {
    if (!mail || MailDictionary.contains(mail->MailID)) return false;
    MailDictionary.emplace(mail->MailID, std::move(mail));
    return true;
}

void UserMailData::SaveTriggerData(std::shared_ptr<SerializeMailData> triggerMail) {
    // Looks among the waiting mails only, so a mail that is already in the mailbox can still be
    // stored here.
    if (!triggerMail || TriggerDictionary.contains(triggerMail->MailID)) return;
    TriggerDictionary.emplace(triggerMail->MailID, std::move(triggerMail));
}

void UserMailData::SuspendMailData(int mailId) {
    // A withdrawn trigger mail that was released already is in both; left in either it would come back.
    MailDictionary.erase(mailId);
    TriggerDictionary.erase(mailId);
}

void UserMailData::AddMail(std::shared_ptr<SerializeMailData> mail) {
    if (!mail || MailDictionary.contains(mail->MailID)) return;
    MailDictionary.emplace(mail->MailID, std::move(mail));
}

void UserMailData::CheckActiveMailData() {
    const std::int64_t now = DateTime::UtcNow().Ticks();
    std::vector<int> expired;
    for (const auto& [id, mail] : MailDictionary) {
        // A mail without an end compares `now` with itself and stays; so does one that ends at
        // this very tick.
        if (mail && mail->DeliveryEndAt.value_or(now) < now) expired.push_back(id);
    }
    // The ids are collected first so that the map does not change while the loop above walks it.
    for (const int id : expired) MailDictionary.erase(id);
    // The view holds its own pointers and would go on returning the deleted mails.
    if (!expired.empty()) _mailDataList.clear();
}

void UserMailData::WatchMail(int mailId) {
    if (!HasMailData(mailId)) {
        SRLog::LogErrorFormat("[User Mail Data] Mail with ID {} does not exist.", mailId);
        return;
    }
    ReadMailStatus[mailId] = 1;
}

void UserMailData::CompleteEarnMail(int mailId) {
    if (!HasMailData(mailId)) {
        SRLog::LogErrorFormat("[User Mail Data] Mail with ID {} does not exist.", mailId);
        return;
    }
    // CheckEarnReward() looks for the key, not for the value.
    EarnRewardList[mailId] = 1;
}

bool UserMailData::EarnReward(int mailId) const {
    const auto* mail = FindValue(MailDictionary, mailId);
    if (!mail || !*mail) return false;
    // Asking about a mail without items is logged as an error, while an unknown id just gives
    // false.
    if (!HasReward(**mail)) {
        SRLog::LogErrorFormat("[User Mail Data] No items to earn reward for mail with ID {}", mailId);
        return false;
    }
    return !CheckEarnReward(mailId);
}

bool UserMailData::IsReadMail(int mailId) const {
    const auto* mail = FindValue(MailDictionary, mailId);
    if (!mail || !*mail) {
        SRLog::LogErrorFormat("[User Mail Data] Mail with ID {} does not exist.", mailId);
        return false;
    }
    // Opening a mail with rewards does not make it read here; it counts as read once it is
    // claimed.
    return HasReward(**mail) ? CheckEarnReward(mailId) : ReadMailStatus.contains(mailId);
}

// Goes by the read mark alone, so an opened mail with unclaimed rewards is not counted, though
// IsReadMail() is still false for it.
int UserMailData::GetUnReadMailCount() const {
    return static_cast<int>(std::ranges::count_if(
        MailDictionary, [this](const auto& entry) { return !ReadMailStatus.contains(entry.first); }));
}

std::shared_ptr<SerializeMailData> UserMailData::GetMailDataByOrder(int order) {
    // An empty view means not built, dropped, or no mails; in the last case the range check below
    // catches every position.
    if (_mailDataList.empty()) Sort();
    if (order < 0 || order >= static_cast<int>(_mailDataList.size())) {
        SRLog::LogErrorFormat("[User Mail Data] Invalid order index: {}", order);
        return nullptr;
    }
    return _mailDataList[static_cast<size_t>(order)];
}

void UserMailData::Sort() {
    std::vector<std::shared_ptr<SerializeMailData>> unread;
    std::vector<std::shared_ptr<SerializeMailData>> read;
    for (const auto& [id, mail] : MailDictionary) {
        // Null entries are left out because the comparison dereferences both sides, so the view
        // can be shorter than the map.
        if (!mail) continue;
        (ReadMailStatus.contains(id) ? read : unread).push_back(mail);
    }
    const auto byOrder = [](const auto& a, const auto& b) { return ListedBefore(*a, *b); };
    std::ranges::stable_sort(unread, byOrder);
    std::ranges::stable_sort(read, byOrder);
    _mailDataList = std::move(unread);
    _mailDataList.insert(_mailDataList.end(), read.begin(), read.end());
}

void UserMailData::ClearWithoutCountry() {
    // Moved out first, since the reset wipes every member, the sorted view included.
    std::string country = std::move(ISOCode);
    *this = {};
    ISOCode = std::move(country);
}

std::int64_t UserMailData::ParseDateTimeToTicks(std::int64_t seconds) {
    // A double holds whole seconds exactly up to 2^53, so the cast loses nothing for real dates.
    return DateTime::FromUnixSeconds(static_cast<double>(seconds)).Ticks();
}
