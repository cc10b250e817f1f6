#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/specs/SpecTable.h"
#include "data/specs/passes/PassTime.h"

struct QuestSpec;
struct Raw_DiamondPassQuestSpec;
struct Raw_DiamondPassSeasonMilestoneSpec;

using DiamondPassTime = PassTime;

/// One step of a season: its quest, and the rewards on the free and the premium track.
struct DiamondPassMilestoneSpec {
    /// From 0.
    int sid = 0;
    int qid = 0;
    int rewardID = 0;
    int rewardCount = 0;
    int premiumRewardID = 0;
    int premiumRewardCount = 0;
    int premiumDiamondCount = 0;
};

/// One season of the diamond pass. Its status follows the device's clock; its window is fixed by the build.
class DiamondPassSpec {
public:
    enum DIAMOND_PASS_STATUS { DIAMOND_PASS_NONE, DIAMOND_PASS_WAIT, DIAMOND_PASS_ING, DIAMOND_PASS_FINISH };

    /// Also puts the season into the first year's schedule.
    void SetMileStones(const std::vector<Raw_DiamondPassSeasonMilestoneSpec>& rows, int seasonUid);
    void SetQuests(const std::vector<Raw_DiamondPassQuestSpec>& rows);
    void DiamondDateSetting();
    void UpdateAutoDateTime(int seasonUid, std::vector<DiamondPassTime> schedule);

    /// Refreshes `CurrentTime` and `Status`. At the very moment of the start or the end, the status stays as it was.
    DIAMOND_PASS_STATUS GetDiamondPassStatus();
    /// Started, and not finished yet.
    bool IsStarted() const { return CurrentTime.IsRunningAt(DateTime::UtcNow()); }
    bool IsFinished() const { return CurrentTime.IsOverAt(DateTime::UtcNow()); }

    std::shared_ptr<DiamondPassMilestoneSpec> GetMileStoneSpec(int sid) const;
    std::shared_ptr<QuestSpec> TryGetQuestSpec(int questID) const { return dicQuestSpec.Find(questID); }

    /// Moves the season's schedule to the current calendar month.
    void ConvertAutoTimeDate();
    /// Moves the season's schedule on by as many whole rounds as have passed.
    void SetAutoTimeDate();
    /// Now lies in no window, nor in the pause after one.
    bool IsCreateAutoTimeDate() const;

    int uid = 0;
    std::string pid;
    std::string price;
    /// In the order of `sid`.
    SpecList<DiamondPassMilestoneSpec> listMilestones;
    SpecTable<QuestSpec> dicQuestSpec;
    /// The windows of all seasons; `CurrentTime` is this one's.
    std::vector<DiamondPassTime> lstTime;
    DIAMOND_PASS_STATUS Status = DIAMOND_PASS_NONE;
    DiamondPassTime CurrentTime;
};
