/*
 * Turns board events and logins into counters on the saved gacha record and works out from them
 * which quests are ready to claim. A board event passes from `OnQuest` to `Raise`, which adds to
 * one counter and then checks that type's quests and, after them, the days met in full. Both
 * checks add what they newly find to the module's `EarnQuestCount`, and `_checkClearDict` keeps a
 * repeated check from adding the same day twice. Without a table nothing is counted.
 */
#include "events/temple_gacha/gacha/GachaQuestController.h"

#include "analytics/AppEventManager.h"
#include "analytics/sources/IGachaBaseData.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "save/DataManager.h"

namespace {

// `QuestComplete` is left out: it depends on the other quests of the days, and
// `CheckQuestClearStep`, which follows each of these checks, deals with it.
constexpr GachaQuestType NormalTypes[] = {GachaQuestType::Gacha, GachaQuestType::EggMerge, GachaQuestType::Merge5,
                                          GachaQuestType::StatueRestore, GachaQuestType::Login};

/// The first quest of a type on a day, or null.
const GachaQuestData* QuestOf(const IGachaBaseData& table, int day, GachaQuestType type) {
    const auto* quests = FindValue(table.QuestData(), day);
    if (!quests) return nullptr;
    for (const GachaQuestData& quest : *quests) {
        if (quest.QuestType == type) return &quest;
    }
    return nullptr;
}

bool IsTrue(const OrderedMap<GachaQuestType, bool>& flags, GachaQuestType type) {
    return ValueOr(flags, type, false);
}

}  // namespace

GachaQuestController::GachaQuestController(ModuleGacha& module)
    : _module(module), _gachaUserData(module.GetUserData()) {}

void GachaQuestController::SetGachaData(const IGachaBaseData* currentGachaData) {
    _gachaData = currentGachaData;
    SetQuestRequire();
}

// Gathers the required counts per type in day order. The clearing comes before the null check, so
// that no requirement of an earlier event stays behind when the table goes away.
void GachaQuestController::SetQuestRequire() {
    _questRequireDict.clear();
    if (!_gachaData) return;
    for (const GachaQuestType type : EnumValues<GachaQuestType>()) {
        if (type == GachaQuestType::None) continue;
        std::vector<int> required;
        for (const auto& [day, quests] : _gachaData->QuestData()) {
            for (const GachaQuestData& quest : quests) {
                if (quest.QuestType == type) required.push_back(quest.QuestRequired);
            }
        }
        // A type without any quest gets no key at all, since `CheckQuestClearNormal` takes the
        // key's presence as the sign that the event uses the type.
        if (!required.empty()) _questRequireDict[type] = std::move(required);
    }
}

std::shared_ptr<MPGachaData::GachaUserData> GachaQuestController::UserData() {
    // The record can be missing when the controller is made, so a null is asked for again on each
    // use; a record once found stays until `SetUserData` replaces it.
    if (!_gachaUserData) _gachaUserData = _module.GetUserData();
    return _gachaUserData;
}

void GachaQuestController::CheckQuestSubscribe(bool isActive) {
    // A repeated call with the same state must do nothing, or the listener would be added twice
    // and each event counted double.
    if (isActive == _isSubscribed) return;
    _isSubscribed = isActive;
    if (isActive) {
        EventManager::AddEventListener(this, &GachaQuestController::OnQuest);
    } else {
        EventManager::RemoveEventListener(this, &GachaQuestController::OnQuest);
    }
}

void GachaQuestController::OnQuest(const QuestEvent& event) {
    switch (event.questType) {
        // An egg merge adds the amount that the event carries, so a target count of 3 gives 3
        // points; the other two add one point per event.
        case QuestType::MERGE_EGG: Raise(GachaQuestType::EggMerge, event.questInfo.targetCount); break;
        case QuestType::MERGE_5_RESULT_COUNTED: Raise(GachaQuestType::Merge5, 1); break;
        case QuestType::QUEST_CLEAR: Raise(GachaQuestType::StatueRestore, 1); break;
        default: break;
    }
}

void GachaQuestController::Raise(GachaQuestType type, int amount) {
    // In a coming event's icon window the entry check may already pass while no event runs: nothing counts then, and
    // an ended event's record must not.
    if (!_gachaData) return;
    const auto user = UserData();
    if (!user) {
        SRLog::LogError("[Gacha Quest Controller] User Data is null");
        return;
    }
    user->AddPointForQuest(type, amount);
    CheckQuestClearNormal(type);
    CheckQuestClearStep();
}

void GachaQuestController::AllCheckClear(bool isReset) {
    if (isReset) _checkClearDict.clear();
    // The checks add to `EarnQuestCount`, so a caller that passes `isReset` has to set that count
    // to zero first, as `RefreshQuestRewardClaim` does.
    for (const GachaQuestType type : NormalTypes) CheckQuestClear(type);
}

void GachaQuestController::CheckQuestClear(GachaQuestType type) {
    CheckQuestClearNormal(type);
    CheckQuestClearStep();
}

// One counter per type serves all days, so each day's requirement is held against the same number:
// with 5 for day 1, 10 for day 2 and a counter of 7, only day 1 is ready.
void GachaQuestController::CheckQuestClearNormal(GachaQuestType type) {
    if (!_questRequireDict.contains(type) || !_gachaData) return;
    const auto user = UserData();
    if (!user) return;
    int count = 0;
    for (int day = 1; day <= _gachaData->MaxStep(); ++day) {
        auto* record = FindValue(user->QuestRewardData, day);
        if (!record || !*record) {
            SRLog::LogErrorFormat("[Gacha Quest Controller] Not Exist Quest Reward Data for Step {}", day);
            break;
        }
        if (IsTrue((*record)->EarnedRewardDict, type)) continue;
        const GachaQuestData* quest = QuestOf(*_gachaData, day, type);
        if (!quest) continue;
        // Stops at days that have not opened: on day 2, day 3 gives 2 >= 2 and ends the loop.
        if (day - 1 >= _module.GetCurrentDay()) break;
        if (const auto counted = _checkClearDict.find(type);
            counted != _checkClearDict.end() && counted->second >= day) {
            continue;
        }
        if (ValueOr(user->QuestData, type, 0) >= quest->QuestRequired) {
            _checkClearDict[type] = day;
            ++count;
            // Unlike `_checkClearDict`, this flag sits in the saved record and a recount leaves it
            // set, so a cleared quest is reported once.
            if (!IsTrue((*record)->CheckClearDict, type)) {
                (*record)->CheckClearDict[type] = true;
                AppEventManager::Instance().SendGachaQuestCleared(day, type, user->GetGachaCount());
            }
        }
    }
    _module.EarnQuestCount.SetValue(_module.EarnQuestCount.Value() + count);
}

// Counts the days whose quests are all met, afresh each time. Days that are not open yet count
// too; whether their reward can be had is decided in `CheckQuestClearStepRewardEarn`.
void GachaQuestController::CheckQuestClearStep() {
    if (!_gachaData) return;
    const auto user = UserData();
    if (!user) return;
    int points = 0;
    for (int day = 1; day <= _gachaData->MaxStep(); ++day) {
        bool met = true;
        for (const GachaQuestData& quest : ValueOrEmpty(_gachaData->QuestData(), day)) {
            const int* counter = FindValue(user->QuestData, quest.QuestType);
            if (!counter) {
                SRLog::LogErrorFormat("[Gacha Quest Controller] Not Exist Quest Data for Step {}, {}", day,
                                      EnumName(quest.QuestType));
                // A quest without a counter is logged and passed over, so it does not hold its day
                // back.
                continue;
            }
            if (*counter < quest.QuestRequired) met = false;
        }
        if (met) ++points;
    }
    user->SetPointForQuestClear(points);
    CheckQuestClearStepRewardEarn(points);
}

// Relies on `CheckQuestClearStep` having checked both the table and the record.
void GachaQuestController::CheckQuestClearStepRewardEarn(int points) {
    const auto user = UserData();
    int count = 0;
    for (int day = 1; day <= _gachaData->MaxStep(); ++day) {
        const GachaQuestData* quest = QuestOf(*_gachaData, day, GachaQuestType::QuestComplete);
        if (!quest) continue;
        // Leaving the loop here assumes that the requirement never falls from one day to the next:
        // with 2 points and requirements of 1, 2 and 3 it ends at day 3.
        if (quest->QuestRequired > points || day - 1 >= _module.GetCurrentDay()) break;
        auto* record = FindValue(user->QuestRewardData, day);
        if (!record || !*record || IsTrue((*record)->EarnedRewardDict, GachaQuestType::QuestComplete)) continue;
        if (!IsTrue((*record)->CheckClearDict, GachaQuestType::QuestComplete)) {
            (*record)->CheckClearDict[GachaQuestType::QuestComplete] = true;
            AppEventManager::Instance().SendGachaQuestCleared(day, GachaQuestType::QuestComplete,
                                                              user->GetGachaCount());
        }
        const auto counted = _checkClearDict.find(GachaQuestType::QuestComplete);
        if (counted != _checkClearDict.end() && counted->second >= day) continue;
        _checkClearDict[GachaQuestType::QuestComplete] = day;
        ++count;
    }
    _module.EarnQuestCount.SetValue(_module.EarnQuestCount.Value() + count);
}

void GachaQuestController::CheckAttendance() {
    const auto user = UserData();
    if (!_gachaData || !user) return;
    const DateTime now = Global::DataMgr().GetServerUtcNow();
    // Compares calendar dates, not elapsed time: logins at 23:50 and 00:10 count as two, while a
    // clock that has gone back adds none.
    if (now.Date() <= DateTime(user->AttendanceTick).Date()) return;
    user->AttendanceTick = now.Ticks();
    user->AddPointForQuest(GachaQuestType::Login, 1);
    CheckQuestClearNormal(GachaQuestType::Login);
    CheckQuestClearStep();
}
