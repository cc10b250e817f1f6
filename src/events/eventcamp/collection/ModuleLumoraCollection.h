#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/engine/services/CardCollection.h"
#include "core/board/CampEngineModule.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "engine/routines/Routine.h"
#include "save/features/LumoraCollectionUserData.h"

struct QuestEvent;

/// The card collection's season on the main board. Merges may drop card packs, packs hold cards, a card drawn again
/// turns into stars, stars buy boxes in the star store, and a complete set or album pays. The design is built in
/// (`LumoraCollectionPreset`); the player's progress is `LumoraCollectionUserData` in the system contents.
///
/// A reward that is claimed (a set, the album, a star box) is queued as a delivery and saved together with its claim
/// before the reward list shows it; the list pays it on any way of closing, and what a quit left unpaid is paid at the
/// next session start. A delivery is paid once: it is marked delivered in the same save that holds its goods.
class ModuleLumoraCollection final : public CampEngineModule, public CardCollection {
public:
    /// One card out of a pack.
    struct CardOpenResult {
        int CardID = 0;
        /// The player's first copy, counting the cards before it in the same pack.
        bool IsNew = false;
        int StarAwarded = 0;
    };
    static constexpr int RewardTitleStringKey = 500239;

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override {}

    // The season and who takes part.
    bool IsSeasonActive() const override;
    bool CanParticipate() const override;
    int CurrentSeasonID() const override;
    bool HasEnoughTimeLeftForNewUser() const override;
    std::shared_ptr<const LumoraCollectionSeasonSpec> SeasonSpec() const { return _seasonSpec; }
    /// Time left to the season's reset; empty without a season.
    std::string GetRemainingTimeString() const;

    // Packs and cards.
    void OnMergeCompleted(int mergeLevel, Vec3 spawnPos) override;
    std::vector<CardOpenResult> OpenCardPack(int packTier);
    bool OpenCardPackByID(int cardPackID, int count) override;
    /// Null without a pack of that tier.
    const std::string* GetPackImageAsset(int packTier) const;
    int GetPackTierByID(int cardPackID) const override;
    std::shared_ptr<const LumoraCollectionCardSpec> FindCard(int cardID) const;

    // Stars.
    void AddStars(int amount);
    bool SpendStars(int cost);
    int GetStarBalance() const;

    // Progress.
    void ClearAllNewCardFlags();
    int GetNewCardCount() const;
    int GetAlbumNewCardCount(int albumSetID) const;
    int GetSetProgress(int albumSetID) const;
    bool IsSetCompleted(int albumSetID) const;
    bool IsSeasonCompleted() const;
    bool CanClaimFinalReward() const;
    int GetPurchasableStarStoreCount() const;

    // Rewards.
    void TryClaimSetReward(const std::shared_ptr<const LumoraCollectionAlbumSetSpec>& setSpec);
    void CheckAndClaimSetRewards();
    void ClaimFinalReward();
    bool OpenStarStoreBox(int boxID);
    int GetPendingRewardCount() const;
    void DeliverPendingRewards();
    /// Pays one delivery if it is still pending, marks it and saves; whether it paid.
    bool DeliverPendingReward(int deliveryID);
    void ResetSeason();
    void RefreshDailyCountIfNeeded();

    void ShowMainCollectionPopup();

private:
    std::shared_ptr<LumoraCollectionUserData> UserData() const;
    void LoadPreset();
    bool CanTakePart() const;
    void OnSessionStart();
    void HandOutWaitingPacks();
    void OnCreaturePowerChanged();
    void OnQuest(const QuestEvent& quest);
    void CheckParticipation();
    Routine ShowTutorialLater();
    Routine WatchSeason();
    void ProcessSeasonEnd();

    int RollCardByRarity(int rarity) const;
    CardOpenResult BuildCardOpenResult(int cardID, std::vector<int>& newInPack) const;
    /// Applies without saving: the caller saves once for all that it applied.
    std::vector<CardOpenResult> OpenCardPackUnsaved(int packTier);
    void ApplyCardResults(std::vector<CardOpenResult>& results);
    void ShowCardOpen(const std::vector<CardOpenResult>& results, int packTier);

    /// Queues a claimed reward, saves the claim with it, and shows it in the reward list that pays it.
    void ClaimIntoRewardList(LumoraCollectionPendingDelivery::ESourceType sourceType, int sourceID,
                             const std::vector<int>& objectIDs, const std::vector<int>& counts);
    std::shared_ptr<LumoraCollectionPendingDelivery> EnqueuePendingDelivery(
        LumoraCollectionPendingDelivery::ESourceType sourceType, int sourceID, const std::vector<int>& objectIDs,
        const std::vector<int>& counts);
    void ShowRewardPopup(int titleStringKey, const std::vector<int>& objectIDs, const std::vector<int>& counts,
                         int deliveryID);
    /// Marks a delivery paid and hands out its goods, without saving.
    void PayDelivery(LumoraCollectionPendingDelivery& delivery);
    void GiveRewards(const std::vector<int>& objectIDs, const std::vector<int>& counts);
    void Save();

    std::shared_ptr<const LumoraCollectionSeasonSpec> _seasonSpec;
    SpecList<LumoraCollectionAlbumSetSpec> _albumSetSpecs;
    std::map<int, std::shared_ptr<const LumoraCollectionCardSpec>> _cardSpecDic;
    std::map<int, std::shared_ptr<const LumoraCollectionPackTypeSpec>> _packTypeSpecDic;
    std::map<int, std::shared_ptr<const LumoraCollectionPackDropRuleSpec>> _dropRuleDic;
    std::map<int, std::vector<std::shared_ptr<const LumoraCollectionPackCardWeightSpec>>> _packCardWeightDic;
    SpecList<LumoraCollectionStarStoreBoxSpec> _starStoreBoxSpecs;
    bool _wasParticipatable = false;
    RoutineHandle _watcher;
    RoutineHandle _tutorialDelay;
};
