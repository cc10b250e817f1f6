/*
 * Works out what a merge yields and appends it to `listItems` in the order of appearance. Both
 * versions of `TryGetMergeResult` start from `BeginResult`, which fixes the counts and scores the
 * merge. Plain objects then add level-up results, camp extras, leftovers and bonuses; eggs add an
 * invitation, hatched creatures, leftovers and bonuses. The rolls use the dice of the host's spec,
 * or of the hatching record for eggs. Picking an extra also moves on the prompt or quest behind
 * it, so a second call can give a different list.
 */
#include "board/objects/merge/MergeBehaviour.h"

#include <algorithm>
#include <optional>

#include "analytics/AppEventManager.h"
#include "analytics/UserEngagementEvent.h"
#include "board/engine/CampEngine.h"
#include "board/engine/services/ChestEventPoints.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/rewards/CommunityChests.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/prompts/PricingPolicyNotiManager.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/HatchingSpecs.h"
#include "data/specs/objects/Classification.h"
#include "save/DataManager.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/player/SUserData.h"

namespace {

constexpr int SmallMerge = 3;
constexpr int LargeMerge = 5;
constexpr int FirstMissionWithBonus = 4;
constexpr int FirstMission = 1;

/// Level 5 or 15: a good moment to ask something of the player.
bool IsMilestone(const MergeResultItem& item) {
    // Only the last digit counts: an ID ending in 05 or 15 passes, one ending in 10 does not. The
    // item's type is not looked at.
    return item.objectID % 10 == 5;
}

std::optional<int> TakePricingSign() {
    PricingPolicyNotiManager& notice = Global::PricingPolicyMgr();
    if (!notice.IsAbleWoodSign()) return std::nullopt;
    // The sign depends on the current step, so it is chosen before `SetNextStep` moves on.
    const int sign = notice.Step() == 0 ? GameConst::WOOD_SIGN_PRICING_1 : GameConst::WOOD_SIGN_PRICING_2;
    notice.SetNextStep();
    return sign;
}

std::optional<int> TakeCommunityChest() {
    CommunityChests& rewards = ServiceSlot<CommunityChests>::Require();
    if (!rewards.IsAbleCommunityRewardChest()) return std::nullopt;
    // Read once, so that the event, the reward step and the item all name the same chest.
    const int chest = rewards.GetAvailableRewardChestID();
    AppEventManager::Instance().SendFanpageCodeChestCreatedAppEvent(chest);
    rewards.SetRewardStep(chest);
    return chest;
}

std::optional<int> TakeMilestoneSign() {
    constexpr auto Placement = eRatingObjectCreatedPlacement::CREATE_OBJECT_5_LEVEL;
    // The review sign goes first. When it is taken, the like prompt is neither asked nor advanced,
    // and keeps its turn for a later merge.
    if (ReviewDelivationManager& review = Global::ReviewMgr(); review.IsAbleWoodSign()) {
        // Sent before the step is set, because the event reports the step and state as they were
        // before this sign.
        AppEventManager::Instance().SendRatingObjectCreated(review.IsFirstReviewStep(), review.ReviewState(),
                                                            Placement);
        review.SetReviewStep(REVIEW_STEP::WOODSIGN);
        return GameConst::WOOD_SIGN_REVIEW_ID;
    }
    if (LikeDelivationManager& like = Global::LikeMgr(); like.IsAbleWoodSign()) {
        AppEventManager::Instance().SendFanPageObjectCreated(like.IsFirstLikeStep(), like.LikeState(), Placement);
        like.SetLikeStep(LIKE_STEP::WOODSIGN);
        return GameConst::WOOD_SIGN_LIKE_ID;
    }
    return std::nullopt;
}

void AddMainCampExtras(MergeResult& result) {
    std::optional<int> extra = TakePricingSign();
    // At most one extra is added, and the pricing sign wins. The list holds just the level-up
    // results at this point, so leftovers cannot count as a milestone. A milestone merge with no
    // sign to give adds nothing; it does not fall back to the chest.
    if (!extra) extra = std::ranges::any_of(result.listItems, IsMilestone) ? TakeMilestoneSign() : TakeCommunityChest();
    if (extra) result.listItems.push_back({.objectID = *extra});

    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    if (floating.IsAdsDiamondEnable()) floating.SpawnAdsBalloon();
}

void AddCreatureCampExtras(MergeResult& result) {
    const auto camp = Global::DataMgr().CurSubCreatureCampData();
    if (!camp || camp->IsExistsQObject()) return;
    // The object may be floating instead of being known to the camp's data, so both are checked
    // before another is added.
    if (CampEngine::Mod_FloatingObjectMgr().IsExistsObj(GameConst::CC_Q_OBJECT_ID)) return;
    result.listItems.push_back({.objectID = GameConst::CC_Q_OBJECT_ID});
}

void AddCreatureCampInvitation(MergeResult& result) {
    SUserData& user = *Global::DataMgr().CurUserData();
    // The status changes together with adding the item, and only for a player who has no playable
    // creature camp yet and may start its quest.
    if (user.IsPlayableCreatureCamp() || !user.CanStartCreatureCampOpenQuest()) return;
    user.SetCreatureCampStatus(SUserData::CreatureCampQuestStarted);
    result.listItems.push_back(
        {.objectID = GameConst::QUEST_FROM_CREATURELAND_OBJ_ID, .FixedQuestID = GameConst::QUEST_CREATURELAND_OPEN});
}

}  // namespace

MergeBehaviour::Counts MergeBehaviour::CalcMergeResultObjectCount(int count) {
    // Four needs its own case: the sum below would give one level-up and no leftover, and the
    // fourth object would vanish.
    if (count == SmallMerge + 1) return {.levelUp = 1, .levelStay = 1};
    const int rest = count % LargeMerge;
    // Each full five gives two, and a rest of three or four gives one more. So 5 gives 2 up, 7
    // gives 2 up and 1 staying, and 8 gives 3 up. Only a rest of exactly two leaves an object
    // over.
    return {.levelUp = 2 * (count / LargeMerge) + (rest >= SmallMerge ? 1 : 0), .levelStay = rest == 2 ? 1 : 0};
}

MergeResult MergeBehaviour::BeginResult(int count) {
    const Counts counts = CalcMergeResultObjectCount(count);
    CampModuleRegistry::Running<ChestEventPoints>().IncreaseScore(counts.levelUp, count);
    return {.cntLvUp = counts.levelUp, .cntLvStay = counts.levelStay};
}

MergeResult MergeBehaviour::TryGetMergeResult(int count) {
    MergeResult result = BeginResult(count);
    AddLevelUpItems(result, count);
    if (CampEngine::CurrentCampType() == eCampType::MAIN) AddMainCampExtras(result);
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) AddCreatureCampExtras(result);
    AddSameLevelItems(result);

    // Below mission level 4 the result ends here, with `cntBonus` still 0.
    if (Global::DataMgr().MissionLevel() < FirstMissionWithBonus) return result;
    for (int slot = 0; slot < result.cntLvUp; ++slot) {
        const int bonusCount = RollBonusCount();
        // Counts the rolls granted, not the items: a roll that comes up empty adds none.
        result.cntBonus += bonusCount;
        for (const int id : RollBonusObjects(bonusCount)) result.listItems.push_back({.objectID = id});
    }
    return result;
}

void MergeBehaviour::AddLevelUpItems(MergeResult& result, int count) const {
    for (int slot = 0; slot < result.cntLvUp; ++slot) {
        const std::optional<int> id = HostObject()->Spec()->DiceMergeResult.TryRollDice();
        // An empty roll is skipped without lowering `cntLvUp`, so the list may hold fewer results
        // than the count says.
        if (!id) continue;
        // The dice give a bare ID, and its range decides between object and creature. The Lumora
        // test is made for object IDs only.
        const bool isObject = Utils::IsObjectID(*id);
        const bool isLumora = isObject && Utils::IsLumoraID(*id);
        // `IsBonus` needs a merge of exactly five; a merge of ten gives four results and marks
        // none of them.
        result.listItems.push_back({.type = isObject ? MergeItemType::Object : MergeItemType::Creature,
                                    .objectID = *id,
                                    .isLumora = isLumora,
                                    .IsBonus = count == LargeMerge && slot == 1});
        if (isLumora) result.hasLumora = true;
        UserEngagementEvent::ParameterAction = EngagementActionType::Merge;
    }
}

void MergeBehaviour::AddSameLevelItems(MergeResult& result) const {
    result.listItems.insert(result.listItems.end(), result.cntLvStay, {.objectID = HostObject()->ObjectID()});
}

int MergeBehaviour::RollBonusCount() const {
    // An empty roll and a negative one both mean no bonus.
    return std::max(HostObject()->Spec()->DiceMergeBonus.TryRollDice().value_or(0), 0);
}

std::vector<int> MergeBehaviour::RollBonusObjects(int count) const {
    std::vector<int> ids;
    for (int roll = 0; roll < count; ++roll) {
        if (const auto id = HostObject()->Spec()->DiceMergeBonusResult.TryRollDice()) ids.push_back(*id);
    }
    return ids;
}

MergeResult EggMergeBehaviour::TryGetMergeResult(int count) {
    MergeResult result = BeginResult(count);
    UserEngagementEvent::ParameterAction = EngagementActionType::Merge;
    const auto hatching = Global::SpecMgr().TryGetEggMergeSpec(HostObject()->ObjectID());
    // The merge is already scored and the counts are set, so a caller can see level-ups with an
    // empty list.
    if (!hatching) return result;

    // Comes before the hatching, so the invitation stands first in the list.
    if (CampEngine::CurrentCampType() == eCampType::MAIN) AddCreatureCampInvitation(result);
    for (int slot = 0; slot < result.cntLvUp; ++slot) {
        if (const auto id = hatching->DiceResult.TryRollDice()) {
            result.listItems.push_back({.type = MergeItemType::Creature, .objectID = *id});
        }
    }
    AddSameLevelItems(result);
    AddEggBonus(result);
    return result;
}

void EggMergeBehaviour::AddEggBonus(MergeResult& result) const {
    const bool isInEventCamp = CampEngine::CurrentCampType() == eCampType::EVENT;
    for (int slot = 0; slot < result.cntLvUp; ++slot) {
        const int bonusCount = RollBonusCount();
        // Eggs hold back bonuses at mission level 1 only, while other objects wait for level 4.
        // The count has been rolled by then, so the dice are used even when nothing is added.
        if (Global::DataMgr().MissionLevel() == FirstMission) continue;
        for (const int id : RollBonusObjects(bonusCount)) {
            // In an event camp this eggshell is dropped without another roll, so fewer bonuses may
            // appear than were rolled.
            if (!isInEventCamp || id != GameConst::EGGSHELL_LV1_OBJ_ID) result.listItems.push_back({.objectID = id});
        }
    }
}
