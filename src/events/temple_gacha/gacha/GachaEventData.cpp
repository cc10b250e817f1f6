/*
 * Holds the fixed tables of the Halloween and New Year gacha events and finds them by type. The
 * base constructor expands short lists into full tables: a step needs just two ids of its own, the
 * rest of its rows being common to all steps, and a quest gets its day from the list it stands in.
 * The two event constructors supply the dates, ids and quests. The tables are built once, on first
 * use, and handed out as pointers to const. Only OnEventEnd touches the player's saved data.
 */
#include "events/temple_gacha/gacha/GachaEventData.h"

#include "analytics/AppEventManager.h"
#include "core/Global.h"
#include "core/resources/E_Resource.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"

namespace {

/// Every boundary of the gacha events is at noon, UTC.
DateTime Noon(int year, int month, int day) {
    // A date that can't be made turns into the latest possible one, so a mistyped start lies in
    // the far future and raises no error.
    return DateTime::TryCreate(year, month, day, 12).value_or(DateTime::MaxValue());
}

using Q = GachaQuestType;

}  // namespace

// Steps and days are lists whose order gives the numbers. The final prize is kept apart with step
// 0, outside the steps numbered from 1, so it is not among the rows that a step's draw chooses
// from.
GachaEventData::GachaEventData(GachaEventType type, DateTime icon, DateTime notice, DateTime start, DateTime end,
                               int finalId, const std::vector<StepIds>& steps,
                               const std::vector<std::vector<QuestRow>>& days)
    : _gachaType(type),
      _utcIconStartTime(icon),
      _utcNoticeTime(notice),
      _utcStartTime(start),
      _utcEndTime(end),
      _finalRewardData{0, 0, GachaRewardType::Final, finalId, 1, 1, 1} {
    // Steps count from 1 while the vector counts from 0, so the first pair of ids becomes step 1.
    // The controller looks the rows up under the same number.
    for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
        const StepIds& ids = steps[step - 1];
        constexpr auto L = GachaRewardType::Limit;
        constexpr auto R = GachaRewardType::Repeat;
        // The second value of a row repeats its position, 0 to 7. The controller uses that
        // position to find the user's counter, so a row put in the middle would shift saved counts
        // onto other prizes. The Limit rows must stay in front, since GetCurrentStepLimitCount
        // stops at the first row of another kind.
        _rewardData[step] = {
            {step, 0, L, ids.row0, 1, 1, 1}, {step, 1, L, 1300107, 1, 1, 1},  {step, 2, L, ids.row2, 1, 2, 1},
            {step, 3, L, 1203101, 1, 2, 1},  {step, 4, R, 1210101, 5, -1, 1}, {step, 5, R, 1210102, 2, -1, 1},
            {step, 6, R, 1100102, 3, -1, 1}, {step, 7, R, 1100103, 1, -1, 1},
        };
    }
    // Days count from 1 as well: the first list becomes day 1, and moving a list renumbers its
    // quests.
    for (int day = 1; day <= static_cast<int>(days.size()); ++day) {
        auto& quests = _questData[day];
        for (const QuestRow& row : days[day - 1]) quests.push_back({day, row.type, row.required, row.reward});
    }
}

const std::vector<const GachaEventData*>& GachaEventData::All() {
    // Statics of a function are built at the first call and last until the program ends, so the
    // pointers handed out stay valid. A new event needs both an object here and an entry in
    // Tables, or Find returns null for it.
    static const GachaHalloweenData Halloween;
    static const GachaNewYearData NewYear;
    static const std::vector<const GachaEventData*> Tables{&Halloween, &NewYear};
    return Tables;
}

const GachaEventData* GachaEventData::Find(GachaEventType type) {
    for (const GachaEventData* table : All()) {
        if (table->GachaType() == type) return table;
    }
    return nullptr;
}

// Adds up how many limited prizes a step holds: Max values of 1, 1 and 2 give 4. An unknown step
// gives -1, which keeps it apart from a step with no limited prizes, which gives 0.
int GachaEventData::GetCurrentStepLimitCount(int step) const {
    const auto rows = _rewardData.find(step);
    if (rows == _rewardData.end()) return -1;
    int count = 0;
    for (const GachaRewardData& row : rows->second) {
        if (row.RewardType != GachaRewardType::Limit) break;
        count += row.Max;
    }
    return count;
}

void GachaEventData::OnEventEnd() const {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    // Without a saved record for this event there is nothing to close, so the call ends quietly.
    if (!contents || !contents->gacha || !contents->gacha->ExistData(_gachaType, 1)) return;
    const auto record = contents->gacha->GetCurrentData(_gachaType, 1);
    // The record's answer decides whether the end is reported, so a repeated call sends nothing
    // unless the record says true again.
    if (record->OnEventEnd()) AppEventManager::Instance().SendGachaEventEnd(record.get());
}

// The dates are icon, notice, start and end. The notice time is in the year 2500, long after the
// end, so a test for having reached it fails all through the event. The five pairs of ids make
// steps 1 to 5 and the seven lists make days 1 to 7. For any one quest type the required amount
// rises from day to day, Gacha for instance from 2 over 6 and 12 up to 60.
GachaHalloweenData::GachaHalloweenData()
    : GachaEventData(
          GachaEventType::Halloween, Noon(2025, 10, 24), Noon(2500, 10, 24), Noon(2025, 10, 28), Noon(2025, 11, 10),
          2503603, {{2503601, 1503601}, {1603601, 1503601}, {1603601, 2503601}, {2503602, 2503601}, {2503602, 1603601}},
          {
              {{Q::Gacha, 2, 15},
               {Q::EggMerge, 5, 15},
               {Q::Login, 1, 10},
               {Q::Merge5, 60, 10},
               {Q::StatueRestore, 4, 10}},
              {{Q::Gacha, 6, 20},
               {Q::EggMerge, 11, 20},
               {Q::Merge5, 320, 20},
               {Q::Login, 2, 15},
               {Q::QuestComplete, 1, 10}},
              {{Q::Merge5, 640, 30},
               {Q::EggMerge, 18, 25},
               {Q::Gacha, 12, 25},
               {Q::Login, 3, 20},
               {Q::StatueRestore, 9, 20}},
              {{Q::Merge5, 1160, 40},
               {Q::EggMerge, 26, 30},
               {Q::Gacha, 20, 30},
               {Q::StatueRestore, 15, 30},
               {Q::QuestComplete, 2, 20}},
              {{Q::Merge5, 1880, 50},
               {Q::StatueRestore, 22, 40},
               {Q::EggMerge, 35, 35},
               {Q::Gacha, 30, 35},
               {Q::Login, 4, 30}},
              {{Q::Merge5, 2800, 60},
               {Q::Gacha, 45, 40},
               {Q::EggMerge, 45, 40},
               {Q::Login, 5, 40},
               {Q::QuestComplete, 3, 30}},
              {{Q::Merge5, 3920, 70},
               {Q::Login, 6, 60},
               {Q::Gacha, 60, 45},
               {Q::EggMerge, 56, 45},
               {Q::QuestComplete, 5, 40}},
          }) {}

// Here the notice comes first, on 20 January, then the icon on the 23rd and the start on the 24th.
// From noon on the 24th to noon on the 31st is seven days, as many as there are quest lists.
GachaNewYearData::GachaNewYearData()
    : GachaEventData(
          GachaEventType::NewYear, Noon(2026, 1, 23), Noon(2026, 1, 20), Noon(2026, 1, 24), Noon(2026, 1, 31), 2503703,
          {{2503701, 1503701}, {1603701, 1503701}, {1603701, 2503701}, {2503702, 2503701}, {2503702, 1603701}},
          {
              {{Q::Gacha, 2, 15},
               {Q::EggMerge, 5, 15},
               {Q::Login, 1, 10},
               {Q::Merge5, 60, 10},
               {Q::StatueRestore, 2, 10}},
              {{Q::Gacha, 6, 20},
               {Q::EggMerge, 11, 20},
               {Q::Merge5, 160, 20},
               {Q::Login, 2, 10},
               {Q::QuestComplete, 1, 10}},
              {{Q::Merge5, 300, 25},
               {Q::EggMerge, 18, 25},
               {Q::Gacha, 12, 25},
               {Q::Login, 3, 10},
               {Q::StatueRestore, 7, 15}},
              {{Q::Merge5, 480, 30},
               {Q::EggMerge, 26, 30},
               {Q::Gacha, 20, 30},
               {Q::StatueRestore, 12, 20},
               {Q::QuestComplete, 2, 20}},
              {{Q::Merge5, 700, 40},
               {Q::StatueRestore, 17, 30},
               {Q::EggMerge, 35, 35},
               {Q::Gacha, 30, 35},
               {Q::Login, 4, 20}},
              {{Q::Merge5, 960, 50},
               {Q::Gacha, 45, 40},
               {Q::EggMerge, 45, 40},
               {Q::Login, 5, 30},
               {Q::QuestComplete, 4, 30}},
              {{Q::Merge5, 1100, 70},
               {Q::Login, 6, 40},
               {Q::Gacha, 60, 45},
               {Q::EggMerge, 56, 45},
               {Q::QuestComplete, 5, 40}},
          }) {
    // The base constructor has no parameter for the notice popup or the packages, so they are set
    // afterwards. Halloween leaves both at their defaults.
    _noticePopup = static_cast<int>(E_Resource::PopupGachaNewYearNotice);
    // These ids are tied to the tables above: 2503703 is also the final prize, 1603701 is also a
    // prize of steps 2, 3 and 5, and 1203101 stands in row 3 of each step. An id that changes
    // there has to change here too.
    _packageRewardData = {
        {5601, {{1, 50}, {1603701, 1}}},
        {5602, {{1, 150}, {1603701, 1}, {2503703, 1}, {1203101, 100}}},
        {5603, {{1, 300}, {1603701, 3}, {2503703, 2}, {1203101, 250}}},
    };
}
