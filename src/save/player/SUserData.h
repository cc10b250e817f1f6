#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "save/containers/ContainerBase.h"

struct BasicUserDataContainer;

/// The player's profile: levels, balances and times. Change balances and the mission level through the operations,
/// which announce them on the event bus.
struct SUserData : SerializeDataBase, Cloneable<SUserData> {
    static constexpr int BONUS_MISSION_COUNT_MAX = 3;
    static constexpr int BONUS_MISSION_START_LEVEL = 10;
    static constexpr int CREATURE_CAMP_PLAYABLE_MISSION_LEVEL = 12;
    static constexpr int StartingCoin = 70;
    static constexpr int StartingDiamond = 110;
    static constexpr int StartingBubbleMax = 20;

    /// The values of `CreatureCampStatus`.
    static constexpr int CreatureCampClosed = 0;
    static constexpr int CreatureCampQuestStarted = 1;
    static constexpr int CreatureCampPlayable = 2;

    /// What `CalcLastSessionDay` answers in place of a number of days.
    static constexpr int FirstSession = -1;
    static constexpr int NoSessionRecorded = -100;
    static constexpr int ClockSetBack = -101;

    std::string ToString() const override;
    void Clear() override { SetDefaultData(); }
    /// A new player's values. The last session and status report, the country and the free unlock stay.
    void SetDefaultData();
    void SetNewUserData();
    void CopyOldToNew(const BasicUserDataContainer& old);
    /// Whether missions and balances agree, which is what a cloud copy is compared by.
    bool IsMatch(const SUserData& other) const;

    bool IsEnoughToSpendCoin(int amount) const { return Coin >= amount; }
    bool IsEnoughToSpendPearl(int amount) const { return Pearl >= amount; }
    bool IsEnoughToSpendDiamond(int amount) const { return Diamond >= amount; }
    /// Spending and earning give the balance afterwards. Spending more than there is does nothing.
    int SpendCoin(int amount);
    int SpendPearl(int amount);
    int SpendDiamond(int amount);
    int EarnCoin(int amount);
    int EarnPearl(int amount);
    int EarnDiamond(int amount);
    void SetCoin(int value);
    void SetPearl(int value);
    void SetDiamond(int value);
    /// True when the value is a new highest balance.
    bool TryRenewMaxCoin(int value);
    bool TryRenewMaxPearl(int value);
    bool TryRenewMaxDiamond(int value);
    void SetMaxcoin(int value) { Maxcoin = value; }
    void SetMaxpearl(int value) { Maxpearl = value; }
    void SetMaxdiamond(int value) { Maxdiamond = value; }

    void SetMissionlevel(int value);
    void AddMissionlevel();
    void SetBonusMissionCount(int value);
    void AddBonusMissionCount();
    /// Going up spends the credits.
    void SetBonusMissionLevel(int value);
    void SetBonusMissionLevel() { AddBonusMissionLevel(); }
    void AddBonusMissionLevel();
    bool IsShowBonusMissionSlot() const { return Missionlevel > BONUS_MISSION_START_LEVEL; }
    bool IsPlayableBonusMission() const;

    bool CanStartCreatureCampOpenQuest() const;
    bool IsPlayableCreatureCamp() const;
    void SetCreatureCampStatus(int status);
    /// False, and logged, when the creature camp has all the bubbles that it may have.
    bool TryAddCreatureCampBubble();
    void DecCreatureCampBubble();
    void IncCreatureCampBubbleMax(int count);
    void PatchCCBubbleCount(int count) { CCBubbleCount = count; }

    int GetDaySinceInstall() const;
    int CalcLastSessionDay() const;
    void SetNewmembertime(std::int64_t ticks) { Newmembertime = ticks; }
    void SetLastsessiontime(std::int64_t ticks) { Lastsessiontime = ticks; }
    void SetLastPlayerStatus(double seconds) { LastPlayerStatus = seconds; }
    void SetLevel(int value) { Level = value; }
    void SetIsNewUser(bool value) { IsNewUser = value; }
    void SetCountryCode(std::string code) { countryCode = std::move(code); }

    bool IsNewUser = false;
    int Level = 0;
    /// When the game was installed, in local ticks.
    std::int64_t Newmembertime = 0;
    /// The seconds played on the first day.
    int PlayingTime = 0;
    /// When the last session began, in local ticks.
    std::int64_t Lastsessiontime = 0;
    /// How many main missions are cleared.
    int Missionlevel = 0;
    /// Credits towards the next bonus mission.
    int BonusMissionCount = 0;
    int BonusMissionLevel = 1;
    /// Each maximum is the highest balance shown so far, which fills the currency's gauge.
    int Maxcoin = 0;
    int Coin = 0;
    int Maxpearl = 0;
    int Pearl = 0;
    int Maxdiamond = 0;
    int Diamond = 0;
    /// When the daily status report was last sent, in the server's Unix seconds.
    double LastPlayerStatus = 0;
    std::optional<std::string> countryCode;
    int CreatureCampStatus = CreatureCampClosed;
    int CCBubbleMax = StartingBubbleMax;
    int CCBubbleCount = 0;
    bool HasUsedFreeIslandUnlock = false;

    CODEC_FIELDS(IsNewUser, Level, Newmembertime, PlayingTime, Lastsessiontime, Missionlevel, BonusMissionCount,
                 BonusMissionLevel, Maxcoin, Coin, Maxpearl, Pearl, Maxdiamond, Diamond, LastPlayerStatus, countryCode,
                 CreatureCampStatus, CCBubbleMax, CCBubbleCount, HasUsedFreeIslandUnlock)
};
