/*
 * Turns the items of a mail into granted rewards. AddMailReward first checks the whole list, then
 * grants item by item through a handler chosen by kind, while goods for other camps collect in one
 * shared PendingCampChanges. Those goods are then saved, the caller's success callback runs, and
 * at most one change of camp ends the claim.
 */
#include "rewards/mail/MailBoxRewardController.h"

#include <initializer_list>

#include "board/engine/WaitingCampRewards.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "rewards/E_CsInfoType.h"
#include "rewards/mail/MailRewards.h"
#include "ui/lobby/LobbyCamps.h"

namespace Mail {

// The first call creates the parameters and later calls return the same ones, so several items of
// a mail add up in one object. The flag is kept apart from the parameters because Keep may empty
// them while the change of camp is still wanted.
CampInitParam& PendingCampChanges::Event() {
    toEventCamp = true;
    if (!event) event = CampInitParam{.type = eCampType::EVENT};
    return *event;
}

CampInitParam& PendingCampChanges::Creature() {
    toCreatureCamp = true;
    if (!creature) creature = CampInitParam{.type = eCampType::SUB_CREATURE};
    return *creature;
}

void PendingCampChanges::Keep() {
    for (std::optional<CampInitParam>* param : {&event, &creature}) {
        // A successful Add clears the parameters, so the same goods are not also handed over by
        // ChangeCamp.
        if (*param && WaitingCampRewards::Add(**param)) param->reset();
    }
}

std::unique_ptr<MailRewardBase> MailBoxRewardController::GetRewardInstance(int kind) {
    switch (static_cast<E_CsInfoType>(kind)) {
        case E_CsInfoType::DIAMONDPACK: return std::make_unique<MailReward_DiamondPack>();
        case E_CsInfoType::PREMIUMLAND: return std::make_unique<MailReward_PremiumLand>();
        case E_CsInfoType::FIREFLYBOX: return std::make_unique<MailReward_FireflyBox>();
        case E_CsInfoType::OBJECT: return std::make_unique<MailReward_Object>();
        case E_CsInfoType::PREMIUMDIAMONDPASS: return std::make_unique<MailReward_PremiumDiaPass>();
        case E_CsInfoType::DIAMONDPASS_PROGRESS: return std::make_unique<MailReward_DiapassProgress>();
        case E_CsInfoType::EVENT_OBJECT: return std::make_unique<MailReward_EventObject>();
        case E_CsInfoType::EVENT_UNLOCK_AREA: return std::make_unique<MailReward_EventUnlockArea>();
        case E_CsInfoType::CREATURE_PREMIUMLAND: return std::make_unique<MailReward_CreaturePremiumLand>();
        case E_CsInfoType::CREATURE_OBJECT: return std::make_unique<MailReward_CreatureObject>();
        case E_CsInfoType::CREATURE: return std::make_unique<MailReward_Creature>();
        case E_CsInfoType::GACHACURRENCY: return std::make_unique<MailReward_GachaCurrency>();
        case E_CsInfoType::ANCIENT_TEMPLE: return std::make_unique<MailReward_AncientTempleCurrency>();
        case E_CsInfoType::LUMORACOLLECTION: return std::make_unique<MailReward_LumoraCollection>();
        // Mail has no way to grant the weekly pass.
        case E_CsInfoType::PREMIUMWEEKLYPASS: break;
    }
    // Reached by the weekly pass and by numbers outside the enum, since the switch has no default.
    // Callers must test for null.
    return nullptr;
}

// The handler is looked up first, so the later logs name a kind that is known to exist. The count
// is tested before the handler is asked: 0 and 100000 pass, -1 and 100001 are refused.
bool MailBoxRewardController::IsAvailable(const SerializeMailData::MailItemData& item) {
    const auto handler = GetRewardInstance(item.item_type);
    if (!handler) {
        SRLog::LogErrorFormat("[MailBoxRewardController] Unknown reward type: {}", item.item_type);
        return false;
    }
    if (item.item_count < 0 || item.item_count > MaxItemCount) {
        SRLog::LogErrorFormat("[MailBoxRewardController] Count out of range for reward type: {} - {} - {}",
                              EnumName(static_cast<E_CsInfoType>(item.item_type)), item.item_index, item.item_count);
        return false;
    }
    if (!handler->IsRewardAvailable(item.item_index)) {
        SRLog::LogErrorFormat("[MailBoxRewardController] Reward is not available for reward type: {} - {} - {}",
                              EnumName(static_cast<E_CsInfoType>(item.item_type)), item.item_index, item.item_count);
        return false;
    }
    return true;
}

void MailBoxRewardController::AddMailReward(const SerializeMailData& mail, const MailCallback& onSuccess,
                                            const RefusalCallback& onFail) {
    // Nothing has been granted yet, so stopping at the first refused item leaves the player's
    // state without a partial payment. A mail without items passes straight on to onSuccess.
    for (const auto& item : mail.Items) {
        if (IsAvailable(item)) continue;
        onFail(mail, item);
        return;
    }
    PendingCampChanges changes;
    for (const auto& item : mail.Items) {
        // Cannot be null here, because IsAvailable has already found a handler for the same kind.
        const auto handler = GetRewardInstance(item.item_type);
        // Points at a local of this call, so a handler must not keep it beyond EarnReward.
        handler->changes = &changes;
        if (!handler->EarnReward(item.item_index, item.item_count)) {
            SRLog::LogErrorFormat("[Mail Reward] Failed to earn reward for type: {}, index: {}, count: {}",
                                  item.item_type, item.item_index, item.item_count);
        }
    }
    // The other camps' goods are saved with the claim: a quit, or a change of camp that the lobby refuses, loses none,
    // and the goods of a second camp wait there for the player's next visit.
    changes.Keep();
    onSuccess(mail);
    ChangeCamps(changes);
}

void MailBoxRewardController::ChangeCamps(const PendingCampChanges& changes) {
    LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get();
    // Without a lobby no change of camp follows; goods that Keep has saved wait in the saved
    // state.
    if (!camps) return;
    // The event camp wins when a mail has goods for both camps. After a successful Keep the
    // parameters passed here are empty and the change merely takes the player there.
    if (changes.toEventCamp) {
        camps->ChangeCamp(eCampType::EVENT, changes.event);
    } else if (changes.toCreatureCamp) {
        camps->ChangeCamp(eCampType::SUB_CREATURE, changes.creature);
    }
}

}  // namespace Mail
