#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "core/events/Events.h"
#include "save/features/MPGachaData.h"

class IGachaBaseData;
class ModuleGacha;

/// Feeds the daily quests' counters from the board and from logins, keeps the count of fully met days, and counts
/// the quests that are ready to claim into the module's `EarnQuestCount`. Only days 1 to `MaxStep` are counted here;
/// the quest page still shows and pays the later ones.
class GachaQuestController final : public Owner {
public:
    explicit GachaQuestController(ModuleGacha& module);
    ~GachaQuestController() { Dispose(); }

    void SetGachaData(const IGachaBaseData* currentGachaData);
    void SetUserData(std::shared_ptr<MPGachaData::GachaUserData> userData) { _gachaUserData = std::move(userData); }
    /// The board listeners are on exactly while this is told true.
    void CheckQuestSubscribe(bool isActive);
    void Dispose() { CheckQuestSubscribe(false); }

    /// With `isReset` the quests counted so far are counted again.
    void AllCheckClear(bool isReset);
    void CheckQuestClear(GachaQuestType type);
    void CheckQuestClearNormal(GachaQuestType type);
    void CheckQuestClearStep();
    /// Counts a login on the first call of each UTC day, by the server's clock.
    void CheckAttendance();

    const std::map<GachaQuestType, std::vector<int>>& QuestRequireDict() const { return _questRequireDict; }

private:
    void SetQuestRequire();
    std::shared_ptr<MPGachaData::GachaUserData> UserData();
    void CheckQuestClearStepRewardEarn(int points);
    void OnQuest(const QuestEvent& event);
    void Raise(GachaQuestType type, int amount);

    ModuleGacha& _module;
    std::map<GachaQuestType, std::vector<int>> _questRequireDict;
    const IGachaBaseData* _gachaData = nullptr;
    std::shared_ptr<MPGachaData::GachaUserData> _gachaUserData;
    /// Per type, the last day whose quest was counted since the last recount.
    std::map<GachaQuestType, int> _checkClearDict;
    bool _isSubscribed = false;
};
