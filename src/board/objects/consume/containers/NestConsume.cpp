/*
 * Hands out a rolled object for each tap on a nest and keeps the egg pictures in step with the
 * saved use count. Initialize fetches the spec and the pictures, OnSpawn rolls the number of eggs
 * when none is saved, and OnConsume rolls which object comes out and places it near the nest. The
 * result of the placing is passed to the callback. In the main camp, the tap for the last egg may
 * also leave a sign, whose progress is kept by the review and like managers.
 */
#include "board/objects/consume/containers/NestConsume.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/HatchingSpecs.h"
#include "save/objects/SCampObjectData.h"

namespace {

// UpdateImages addresses exactly this many pictures by index, so the two must change together.
constexpr int EggPictures = 3;
constexpr float CollectEffectSeconds = 1.5f;

}  // namespace

void NestConsume::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    _nestSpec = Global::SpecMgr().TryGetNestSpec(host.ObjectID());
    if (!_nestSpec) {
        SRLog::LogErrorFormat("[Error] 알둥지 {}의 스펙 정보가 없습니다.", host.ObjectID());
        return RemoveImmediate();
    }
    // The parts are numbered from 0, "imgEgg (0)" to "imgEgg (2)". A missing one is left out,
    // which makes the list shorter and UpdateImages do nothing.
    for (int i = 0; i < EggPictures; ++i) {
        if (const auto egg = SkinPart(fmt::format("pivotEggs/imgEgg ({})", i))) _listImgEggs.push_back(egg);
    }
}

void NestConsume::OnSpawn() {
    // A new nest rolls its eggs once; a loaded one keeps those it has left.
    ObjectConsumeDataToSave& consume = *Record().ConsumeData;
    // A count below 1 marks a nest that has not rolled yet. The roll is saved at once, so the next
    // spawn finds it and does not roll again.
    if (consume.RemainConsumeCount() < 1) {
        const std::optional<int> eggs = _nestSpec->DiceEggCount.TryRollDice();
        if (!eggs) {
            SRLog::LogErrorFormat("[Error] 알둥지 {}의 최대 알 갯수 계산중 오류 발생 .", HostObject()->ObjectID());
            return RemoveImmediate();
        }
        consume.SetRemainConsumeCount(*eggs);
    }
    UpdateImages();
}

void NestConsume::UpdateImages() {
    if (_listImgEggs.size() != EggPictures) return;
    // Pictures go out from the first on: with 3 left all show, with 2 the last two, with 1 only
    // the last. More than 3 looks the same as 3.
    const int left = Record().ConsumeData->RemainConsumeCount();
    _listImgEggs[0]->SetActive(left > 2);
    _listImgEggs[1]->SetActive(left > 1);
    _listImgEggs[2]->SetActive(true);
}

void NestConsume::OnConsume(Callback<bool> onFinished) {
    CampObjectBase& host = *HostObject();
    bool isReleased = false;
    // The roll may give nothing, and the placing may fail; either way isReleased stays false, and
    // neither the quest event nor the collect effect is triggered.
    if (const std::optional<int> egg = _nestSpec->DiceEggResult.TryRollDice()) {
        isReleased = CampEngine::TrySpawnAndMoveObjectToNearCellBubblingGuranteed(host.Campcell(), *egg,
                                                                                  eAttachType::NEST_CONSUME_RELEASE);
        if (isReleased) EventManager::TriggerEvent(QuestEvent(QuestType::TAP_NEST, {.targetId = host.ChainID()}));
    } else {
        SRLog::LogErrorFormat("[Error] 알둥지 {}이 내보낼 알 결정 실패 ", host.ObjectID());
    }
    // This method does not lower the count itself, so the tap for the last egg still reads 1 here.
    if (Record().ConsumeData->RemainConsumeCount() <= 1 && CampEngine::CurrentCampType() == eCampType::MAIN) {
        TryDropWoodSign();
    }
    if (isReleased) CampEngine::Mod_SkillMgr().AddCampFX("EffTapCollect", CollectEffectSeconds, host.GetPosition());
    host.ShowSpitChargeEffect();
    // The answer comes last, after the final use of the host.
    onFinished(isReleased);
}

void NestConsume::TryDropWoodSign() {
    CampObjectBase& host = *HostObject();
    ReviewDelivationManager& review = Global::ReviewMgr();
    LikeDelivationManager& like = Global::LikeMgr();
    // The review sign goes first; the like sign is considered only when the review one is not due.
    // If placing the review sign fails, this tap does not try the other.
    if (review.IsAbleWoodSign() && !review.IsFirstReviewStep()) {
        if (CampEngine::TrySpawnAndMoveObjectToNearCellBubblingGuranteed(
                host.Campcell(), GameConst::WOOD_SIGN_REVIEW_ID, eAttachType::NEST_CONSUME_WOODSIGN)) {
            AppEventManager::Instance().SendRatingObjectCreated(review.IsFirstReviewStep(), review.ReviewState(),
                                                                eRatingObjectCreatedPlacement::EGG_NEST_TAPPED);
            // The step moves on only once the sign stands on the board, so a failed placing leaves
            // it due. The event above is sent first and so reports the state from before the
            // change.
            review.SetReviewStep(REVIEW_STEP::WOODSIGN);
        }
    } else if (like.IsAbleWoodSign() && !like.IsFirstLikeStep()) {
        if (CampEngine::TrySpawnAndMoveObjectToNearCellBubblingGuranteed(host.Campcell(), GameConst::WOOD_SIGN_LIKE_ID,
                                                                         eAttachType::NEST_CONSUME_WOODSIGN)) {
            AppEventManager::Instance().SendFanPageObjectCreated(like.IsFirstLikeStep(), like.LikeState(),
                                                                 eRatingObjectCreatedPlacement::EGG_NEST_TAPPED);
            like.SetLikeStep(LIKE_STEP::WOODSIGN);
        }
    }
}
