/*
 * Builds one season of the diamond pass from table rows and tracks where it stands in time.
 * SetMileStones sets the uid, fills lstTime with the first year and works out the status;
 * UpdateAutoDateTime can later swap in another schedule. GetDiamondPassStatus picks this season's
 * window out of lstTime by uid, so the two have to change together, and CurrentTime follows only
 * when it is called again.
 */
#include "data/specs/passes/DiamondPassSpec.h"

#include <algorithm>

#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "data/raw/ProgressRows.h"
#include "data/specs/passes/DiamondPassCalendar.h"
#include "data/specs/quests/QuestSpec.h"

using GameConst::DIAMONDPASS_ING_DAY;
using GameConst::DIAMONDPASS_WAITING_DAY;

void DiamondPassSpec::SetMileStones(const std::vector<Raw_DiamondPassSeasonMilestoneSpec>& rows, int seasonUid) {
    uid = seasonUid;
    pid = "quillmara_diamondpass_usd_10";
    price = "9.99";

    listMilestones.clear();
    for (const Raw_DiamondPassSeasonMilestoneSpec& row : rows) {
        listMilestones.push_back(std::make_shared<DiamondPassMilestoneSpec>(DiamondPassMilestoneSpec{
            .sid = row.id - 1,
            .qid = row.sqID,
            .rewardID = row.rewardID1,
            .rewardCount = row.rewardID1Count,
            .premiumRewardID = row.rewardID2,
            .premiumRewardCount = row.rewardID2Count,
            .premiumDiamondCount = row.DiamondCount,
        }));
    }
    // The sid is the row id less one, so row 1 becomes 0. Rows of equal sid keep their table
    // order.
    std::ranges::stable_sort(listMilestones, {}, &DiamondPassMilestoneSpec::sid);

    DiamondDateSetting();
    GetDiamondPassStatus();
}

void DiamondPassSpec::SetQuests(const std::vector<Raw_DiamondPassQuestSpec>& rows) {
    dicQuestSpec.Clear();
    for (const Raw_DiamondPassQuestSpec& row : rows) {
        if (!dicQuestSpec.Add(row.sqID, QuestSpec::ParseDiamondPassQuest(row))) {
            SRLog::LogErrorFormat("[Error][DiamondPassMilestoneSpec][SetQuests] 중복된 QuestID가 존재합니다. [sqID:{}]",
                                  row.sqID);
        }
    }
}

void DiamondPassSpec::DiamondDateSetting() {
    lstTime = DiamondPassCalendar::FirstYear();
}

void DiamondPassSpec::UpdateAutoDateTime(int seasonUid, std::vector<DiamondPassTime> schedule) {
    uid = seasonUid;
    lstTime = std::move(schedule);
}

DiamondPassSpec::DIAMOND_PASS_STATUS DiamondPassSpec::GetDiamondPassStatus() {
    const auto window = std::ranges::find(lstTime, uid, &DiamondPassTime::uid);
    // Without a window for this uid, CurrentTime and Status keep their earlier values.
    if (window == lstTime.end()) return Status;
    CurrentTime = *window;

    const DateTime now = DateTime::UtcNow();
    if (CurrentTime.IsAheadAt(now)) Status = DIAMOND_PASS_WAIT;
    if (CurrentTime.IsRunningAt(now)) Status = DIAMOND_PASS_ING;
    if (CurrentTime.IsOverAt(now)) Status = DIAMOND_PASS_FINISH;
    return Status;
}

std::shared_ptr<DiamondPassMilestoneSpec> DiamondPassSpec::GetMileStoneSpec(int sid) const {
    return FindFirstSpec(listMilestones, [sid](const auto& milestone) { return milestone.sid == sid; });
}

void DiamondPassSpec::ConvertAutoTimeDate() {
    constexpr int SeasonsBefore2022 = 11;
    const DateTime now = DateTime::UtcNow();
    if (!DiamondPassCalendar::IsPastFirstYear(now)) return;

    int month = DiamondPassCalendar::CalendarMonth(now);
    // Adds to the present uid, so it expects one that still counts from 1. In month 2, season 1
    // becomes 1 + 2 + 11 = 14, the id that the loop gives the first window.
    uid += month + SeasonsBefore2022;
    for (DiamondPassTime& window : lstTime) {
        const DateTime start = DiamondPassCalendar::SeasonStart(month);
        window = {SeasonsBefore2022 + month + 1, start, start.AddDays(DIAMONDPASS_ING_DAY)};
        ++month;
    }
}

void DiamondPassSpec::SetAutoTimeDate() {
    constexpr int DaysBeforeNewRound = 5;
    // An empty list has no front window and would make the divisor below 0.
    if (lstTime.empty()) return;

    const int count = static_cast<int>(lstTime.size());
    const int daysPerRound = count * (DIAMONDPASS_ING_DAY + DIAMONDPASS_WAITING_DAY);
    const int rounds = (DateTime::UtcNow() - lstTime.front().dateStart).Days() / daysPerRound;

    // With 12 windows and 2 whole rounds passed, season 3 becomes 3 + 24 = 27. The windows' ids
    // move by the same amount, so the season still finds its own.
    uid += count * rounds;
    // Taken before the loop, which overwrites the first window.
    DateTime start = lstTime.front().dateStart.AddDays(rounds * daysPerRound + DaysBeforeNewRound);
    for (DiamondPassTime& window : lstTime) {
        window = {window.uid + count * rounds, start, start.AddDays(DIAMONDPASS_ING_DAY)};
        start = window.dateEnd.AddDays(DIAMONDPASS_WAITING_DAY + 1);
    }
}

bool DiamondPassSpec::IsCreateAutoTimeDate() const {
    // Both ends count here, unlike in IsRunningAt, and an empty list gives true.
    return std::ranges::none_of(lstTime, [now = DateTime::UtcNow()](const DiamondPassTime& window) {
        return window.dateStart <= now && now <= window.dateEnd.AddDays(DIAMONDPASS_WAITING_DAY);
    });
}
