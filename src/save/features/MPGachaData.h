#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "save/containers/ContainerBase.h"

NAMED_ENUM(GachaEventType, None, Halloween, NewYear);
NAMED_ENUM(GachaQuestType, None, Gacha, EggMerge, Merge5, StatueRestore, QuestComplete, Login);
/// `Repeat` prizes can be drawn again and again; `Limit` ones at most their maximum per step.
NAMED_ENUM(GachaRewardType, None, Repeat, Limit, Final);

/// Progress in the gacha events, by kind and version.
struct MPGachaData : Cloneable<MPGachaData> {
    /// What has been drawn at one step.
    struct GachaAttemptData {
        std::vector<int> EarnedRewards;

        CODEC_FIELDS(EarnedRewards)
    };

    /// One day's quests: which are claimed, and which have been reported as cleared.
    struct GachaQuestData {
        OrderedMap<GachaQuestType, bool> EarnedRewardDict;
        OrderedMap<GachaQuestType, bool> CheckClearDict;

        CODEC_FIELDS(EarnedRewardDict, CheckClearDict)
    };

    struct GachaUserData {
        GachaUserData() {
            for (const GachaQuestType type : EnumValues<GachaQuestType>()) QuestData[type] = 0;
        }

        int Version = 0;
        GachaEventType GachaType = GachaEventType::None;
        bool IsShownTutorial = false;
        int GachaCurrency = 0;
        int GachaCurrentStep = 0;
        OrderedMap<int, std::shared_ptr<GachaAttemptData>> GachaData;
        int QuestCurrentDay = 0;
        OrderedMap<int, std::shared_ptr<GachaQuestData>> QuestRewardData;
        OrderedMap<GachaQuestType, int> QuestData;
        std::vector<bool> PurchaseCheckList;
        int ShowAdsCount = 0;
        std::int64_t LastShownAdsTick = 0;
        std::int64_t AttendanceTick = 0;
        bool IsEnd = false;
        std::vector<int> PurchaseCountList;
        std::optional<std::string> PurchaseDateTime;

        /// The number of packs in the shop, and so of entries in both purchase lists.
        static constexpr int PackCount = 3;

        bool CheckCurrency(int amount) const { return GachaCurrency >= amount; }
        /// Spends even what is not there: the balance may go below zero, which is logged.
        void UseCurrency(int amount);
        /// The earned-currency app event is the caller's, sent before this.
        void AddCurrency(int amount) { GachaCurrency += amount; }
        /// Counts one more draw of the current step's limited prize `index`; other prizes have no counter.
        void EarnGachaReward(int index);
        void AddPointForQuest(GachaQuestType type, int amount);
        void SetPointForQuestClear(int point) { QuestData[GachaQuestType::QuestComplete] = point; }
        bool IsPackagePurchaseUser() const;
        /// Marks pack `purchaseIndex` bought once more, at the device's time.
        void PurchaseSuccess(int purchaseIndex);
        /// The draws made in this event.
        int GetGachaCount() const;
        void IncreaseStep() { ++GachaCurrentStep; }
        /// Marks the record ended; true only the first time, when the end is to be reported.
        bool OnEventEnd() { return !std::exchange(IsEnd, true); }
        /// Gives a record from before the shop its three entries in each purchase list.
        void FillPurchaseLists();
        void Clear();

        /// The prizes drawn so far at the current step, summed.
        int GetCurrentStepRewardCount() const {
            const auto step = GachaData.find(GachaCurrentStep);
            if (step == GachaData.end() || !step->second) return 0;
            int count = 0;
            for (const int earned : step->second->EarnedRewards) count += earned;
            return count;
        }

        CODEC_FIELDS(Version, GachaType, IsShownTutorial, GachaCurrency, GachaCurrentStep, GachaData, QuestCurrentDay,
                     QuestRewardData, QuestData, PurchaseCheckList, ShowAdsCount, LastShownAdsTick, AttendanceTick,
                     IsEnd, PurchaseCountList, PurchaseDateTime)
    };

    struct GachaVersionData {
        OrderedMap<int, std::shared_ptr<GachaUserData>> VersionData;

        CODEC_FIELDS(VersionData)
    };

    void Clear() { GachaProgressData.clear(); }

    bool ExistData(GachaEventType type, int version) const;
    /// The record of one event and version, made and stored when it is missing.
    std::shared_ptr<GachaUserData> GetCurrentData(GachaEventType type, int version);

    OrderedMap<GachaEventType, std::shared_ptr<GachaVersionData>> GachaProgressData;

    CODEC_FIELDS(GachaProgressData)
};
