/*
 * Turns grants into entries on the saved reward queue and empties that queue onto the main camp's
 * board. The Add methods build entries, mostly through Pay, which first lets a callback take
 * currencies, and end in Queue. Queue stores copies and, in the main camp, calls GetHasReward.
 * That method passes the stored entries to Deliver, takes off what was made and removes an entry
 * whose count has run out. Objects and seals are gathered during this walk and go out in bubbles
 * after it, while creatures and card packs are dealt with on the spot.
 */
#include "rewards/RewardedManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "analytics/sources/IGachaBaseData.h"
#include "base/Random.h"
#include "base/text/Format.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/lobby/HudServices.h"
#include "board/engine/services/CardCollection.h"
#include "board/engine/services/GachaCurrency.h"
#include "board/engine/services/TempleCurrency.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/rewards/Wallet.h"
#include "core/Dice.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/drawing/Camera.h"
#include "save/DataManager.h"
#include "save/features/UserMailData.h"
#include "save/player/SUserData.h"

namespace {

// AddGachaRewardFromPurchase pays this id through GachaCurrency, so it makes no queue entry there.
constexpr int GachaCurrencyID = 1;
constexpr int TempleCurrencyID = 1001;
// The object made for every quest bubble. The quest's own id travels beside it as an argument of
// Make.
constexpr int QuestHolderObjectID = 1102201;
constexpr float BubbleRadius = 50;
// Handed to the HUD whatever the sum: a grant of 500 diamonds still calls ThrowDiamond(10).
constexpr int ThrownDiamonds = 10;
/// "You got: {0}", with what came.
constexpr int YouGotText = 511380;
/// The name of diamonds as a reward.
constexpr int DiamondsTitle = 100018;

// An id that is not an object's is taken for a creature's without a further test.
// AddDiapassReward, which also tells card packs apart, chooses its kind itself.
eRewardedType ObjectOrCreature(int id, eRewardedType forObjects) {
    return Utils::IsObjectID(id) ? forObjects : eRewardedType::CREATURE;
}

/// The bubbles of one hand-out, in the order in which they go out.
enum BubbleGroup { Plain, Special, Pass, Premium, GroupCount };

// Indexed by BubbleGroup, so the order must follow the enum; a new group needs its entry here at
// the same position.
constexpr std::array<eFloatingObjType, GroupCount> GroupBubbles{
    eFloatingObjType::BUBBLE, eFloatingObjType::BUBBLE_REWARD, eFloatingObjType::BUBBLE_DIAPASS_NORMAL,
    eFloatingObjType::BUBBLE_DIAPASS_PREMIUM};

// An empty result sends Deliver on to its own switch. The creature camp's object and quest bubbles
// share the group of the normal diamond pass and so go out in the same spawn call.
std::optional<BubbleGroup> GroupOf(eRewardedType type) {
    switch (type) {
        case eRewardedType::BUBBLE: return Plain;
        case eRewardedType::SPECIALBUBBLE: return Special;
        case eRewardedType::DIAPASS_NORMAL_BUBBLE:
        case eRewardedType::CREATURECAMP_BUBBLE:
        case eRewardedType::CREATURECAMP_QUEST_BUBBLE: return Pass;
        case eRewardedType::DIAPASS_PREMIUM_BUBBLE: return Premium;
        default: return std::nullopt;
    }
}

/// How many of an entry were handed out; the rest stays queued.
int Deliver(const RewardData& entry, std::array<CampEngine::Objects, GroupCount>& groups,
            std::vector<std::shared_ptr<SCampObjectData>>& seals, Vec3 spawnPoint) {
    const int id = entry._reward.RewardObjectID;
    const int count = entry._reward.Count;
    // Units are made one at a time, and one that fails is passed over instead of ending the loop.
    // With a count of 5 and two failures this returns 3, and GetHasReward leaves 2 queued. The
    // objects are just collected here; their bubbles are spawned after the walk.
    if (const auto group = GroupOf(entry._rewardedType)) {
        const bool isQuest = entry._rewardedType == eRewardedType::CREATURECAMP_QUEST_BUBBLE;
        int made = 0;
        for (int i = 0; i < count; ++i) {
            const auto object = isQuest ? CampEngine::Mod_ObjectFct().Make(QuestHolderObjectID, 0, id)
                                        : CampEngine::Mod_ObjectFct().Make(id);
            if (!object) continue;
            groups[*group].push_back(object);
            ++made;
        }
        return made;
    }
    switch (entry._rewardedType) {
        case eRewardedType::DIMENSIONCONSUME_BUBBLE: {
            // The seal is made first and its bubble's record taken from it. If either step yields
            // nothing, 0 is returned and the entry stays queued with its full count.
            const auto seal = CampEngine::TryCreateMysteriousSeal(id);
            const auto record = seal ? seal->TryMakeBubbleDettachSelf() : nullptr;
            if (!record) return 0;
            seals.push_back(record);
            // One seal stands for the entry, whatever its count.
            return count;
        }
        case eRewardedType::CARDPACK: {
            // The packs wait for a collection that can open them: at a start the camp hands out before the
            // collection has loaded its packs, and the collection hands out again once it has.
            const auto cards = CampModuleRegistry::Find(CardCollection::Slot);
            auto* const collection = cards.current ? dynamic_cast<CardCollection*>(cards.current().Get()) : nullptr;
            // All or nothing: OpenCardPackByID gets the whole count, so a refusal leaves the entry
            // as it was.
            return collection && collection->OpenCardPackByID(id, count) ? count : 0;
        }
        case eRewardedType::CREATURE: {
            int made = 0;
            for (int i = 0; i < count; ++i) {
                // Creatures get no bubble: each starts in its hatching state at the spawn point,
                // and one that cannot be made stays in the entry's count.
                const auto creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(id);
                if (!creature) continue;
                creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
                creature->SetPosition(spawnPoint);
                ++made;
            }
            return made;
        }
        // A kind without a case counts as handed out in full, so its entry leaves the queue
        // instead of being tried again at each hand-out.
        default: return count;
    }
}

/// A chest's text that is not a table of numbers gives nothing from it, rather than ending the grant.
std::optional<Dice> ChestDice(std::string_view text) {
    try {
        return Dice::TryParse(text);
    } catch (const std::invalid_argument&) {
        SRLog::LogErrorFormat("[RewardedManager] creature-camp chest text \"{}\" is not a table of numbers", text);
        return std::nullopt;
    }
}

}  // namespace

void RewardedManager::Queue(const std::vector<RewardData>& entries) {
    const auto& queue = Global::DataMgr().RewardData();
    if (!queue) {
        SRLog::LogErrorFormat("[RewardedManager] no saved reward queue yet; {} rewards are not queued", entries.size());
        return;
    }
    // Every entry gets a record of its own, because GetHasReward lowers the count inside the
    // queued record; the caller's list stays unchanged.
    for (const RewardData& entry : entries) queue->Add(std::make_shared<RewardData>(entry));
    // Reached with an empty list too, so a grant that was paid wholly at once still gives older
    // waiting entries another try.
    if (CampEngine::CurrentCampType() == eCampType::MAIN) GetHasReward();
}

void RewardedManager::Pay(const IdCounts& rewards, eRewardedType forObjects, const PayAtOnce& payAtOnce) {
    std::vector<RewardData> entries;
    for (const auto& [id, count] : rewards) {
        // The callback itself is tested first, since calling an empty std::function throws. A
        // result of false means that the reward was not taken and must be queued.
        if (payAtOnce && payAtOnce(id, count)) continue;
        entries.emplace_back(ObjectOrCreature(id, forObjects), EventReward{id, count});
    }
    Queue(entries);
}

void RewardedManager::AddEventReward(EventReward reward) {
    Pay({{reward.RewardObjectID, reward.Count}}, eRewardedType::SPECIALBUBBLE);
}

void RewardedManager::AddDiapassReward(bool isPremium, int objectID, int objectCount) {
    // Stays CREATURE when the id is neither an object's nor a card pack's. The premium flag
    // matters for objects alone; creatures and packs are queued alike from both tracks.
    eRewardedType type = eRewardedType::CREATURE;
    if (Utils::IsObjectID(objectID)) {
        type = isPremium ? eRewardedType::DIAPASS_PREMIUM_BUBBLE : eRewardedType::DIAPASS_NORMAL_BUBBLE;
    } else if (Utils::IsCardPackID(objectID)) {
        type = eRewardedType::CARDPACK;
    }
    Queue({RewardData(type, {objectID, objectCount})});
}

// The lists are paired by index, and an id without a count gets 0: ids 5, 6, 7 with counts 2, 1
// give 5 x2, 6 x1 and 7 x0. The zero entry makes nothing and is removed at the next hand-out.
void RewardedManager::AddStarterPackReward(const std::vector<int>& rewardList, const std::vector<int>& rewardCount) {
    IdCounts rewards;
    for (size_t i = 0; i < rewardList.size(); ++i) {
        rewards.emplace_back(rewardList[i], i < rewardCount.size() ? rewardCount[i] : 0);
    }
    Pay(rewards, eRewardedType::BUBBLE);
}

void RewardedManager::AddStarterPackReward(const IdCounts& rewardList, DiamondEarn::WHERE where,
                                           const std::string& source) {
    // The lambda may capture by reference because Pay calls it before returning and does not keep
    // it.
    Pay(rewardList, eRewardedType::BUBBLE, [&](int id, int count) {
        if (!Utils::IsDiamond(id)) return false;
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_getjewel);
        Wallet::EarnDiamonds(count, where, source);
        // The diamonds are already earned by now; without a HUD just the throw is left out.
        if (HudServices* const hud = ServiceSlot<HudServices>::Get()) hud->ThrowDiamond(ThrownDiamonds);
        return true;
    });
    SayWhatCame(rewardList);
}

void RewardedManager::SayWhatCame(const IdCounts& rewardList) {
    // A package bought for money drops its goods in bubbles as its window closes, some out of view, and its diamonds
    // only count up in the bar: the player is told all that it gave.
    std::vector<std::string> came;
    for (const auto& [id, count] : rewardList) {
        // A count of zero or less is not named, and a list with nothing else shows no message.
        if (count <= 0) continue;
        const std::string name =
            Utils::IsDiamond(id) ? Utils::GetLocalString(DiamondsTitle) : Utils::GetTargetTitle(id);
        came.push_back(fmt::format("{} x{}", name, count));
    }
    if (came.empty()) return;
    // The parts are joined into the text's one placeholder: 100 of one reward and 2 of another
    // read as "A x100, B x2".
    ToastMessage::ShowWordsToReadNearTheTop(
        Text::Format(Utils::GetLocalString(YouGotText), fmt::to_string(fmt::join(came, ", "))));
}

void RewardedManager::AddCreatureCampReward(const SubCreatureSilhouetteChestSpec& spec) {
    std::vector<RewardData> entries;
    // Each call makes an entry with a count of 1, so a result that comes up three times is queued
    // as three entries.
    const auto add = [&entries](eRewardedType type, int id) { entries.emplace_back(type, EventReward{id, 1}); };
    // The quests, the results and the sealed objects are independent parts: a text that gives no
    // table leaves out its own part, and the others are still queued.
    if (const auto quests = ChestDice(spec.RewardQuestIndex)) {
        for (const int quest : quests->GetAllValues()) add(eRewardedType::CREATURECAMP_QUEST_BUBBLE, quest);
    }
    if (const auto results = ChestDice(spec.Result)) {
        const auto addResult = [&add](int id) { add(ObjectOrCreature(id, eRewardedType::SPECIALBUBBLE), id); };
        if (spec.IsRandom) {
            // With a MinCount of 2 and a MaxCount of 4 the call is Range(2, 5).
            const int rolls = Random::Range(spec.MinCount, spec.MaxCount + 1);
            for (int i = 0; i < rolls; ++i) {
                // A roll that yields nothing is not repeated, so fewer entries than rolls may be
                // queued.
                if (const auto rolled = results->TryRollDice()) addResult(*rolled);
            }
        } else {
            // A chest that is not random gives each value of its table and does not read MinCount
            // or MaxCount.
            for (const int id : results->GetAllValues()) addResult(id);
        }
    }
    for (const int sealed : spec.DimensionObjectIDs) add(eRewardedType::DIMENSIONCONSUME_BUBBLE, sealed);
    Queue(entries);
}

void RewardedManager::AddMailReward(const SerializeMailData* mailData) {
    // A mail without items queues nothing, and so hands nothing out either.
    if (!mailData || mailData->Items.empty()) return;
    IdCounts rewards;
    rewards.reserve(mailData->Items.size());
    for (const auto& item : mailData->Items) rewards.emplace_back(item.item_index, item.item_count);
    Pay(rewards, eRewardedType::SPECIALBUBBLE);
}

void RewardedManager::AddGachaReward(const GachaRewardData& rewardData) {
    Pay({{rewardData.RewardId, rewardData.RewardCount}}, eRewardedType::SPECIALBUBBLE);
}

void RewardedManager::AddGachaRewardFromPurchase(const std::vector<GachaPackShopRewardSpec>& rewardData) {
    IdCounts rewards;
    for (const auto& reward : rewardData) rewards.emplace_back(reward.RewardID, reward.RewardCount);
    // For a pack with 30 of id 1 and 2 of an object, the 30 go to GachaCurrency here, and the
    // object becomes one entry with a count of 2.
    Pay(rewards, eRewardedType::SPECIALBUBBLE, [](int id, int count) {
        if (id == GachaCurrencyID) {
            CampModuleRegistry::Running<GachaCurrency>().AddCurrency(count, "purchase");
        } else if (Utils::IsDiamond(id)) {
            Wallet::EarnDiamonds(count, DiamondEarn::WHERE::GACHA, "Gacha");
        } else {
            return false;
        }
        return true;
    });
}

namespace {

RewardedManager::IdCounts Paired(const std::vector<int>& ids, const std::vector<int>& amounts) {
    RewardedManager::IdCounts rewards;
    // Cut to the shorter list, unlike the starter pack's pairing, which fills in zeros: three ids
    // beside two amounts give two pairs and a logged error.
    const size_t count = std::min(ids.size(), amounts.size());
    if (ids.size() != amounts.size()) {
        SRLog::LogErrorFormat("[RewardedManager] {} reward ids beside {} amounts; the extra are left out", ids.size(),
                              amounts.size());
    }
    for (size_t i = 0; i < count; ++i) rewards.emplace_back(ids[i], amounts[i]);
    return rewards;
}

}  // namespace

void RewardedManager::AddAncientTempleReward(const std::vector<int>& rewardIdList,
                                             const std::vector<int>& rewardAmountList) {
    Pay(Paired(rewardIdList, rewardAmountList), eRewardedType::SPECIALBUBBLE);
}

void RewardedManager::AddAncientTempleRewardFromPurchase(const std::vector<int>& rewardList,
                                                         const std::vector<int>& rewardAmountList) {
    // The callback sees just the pairs that Paired kept, so an id without an amount is neither
    // paid nor queued.
    Pay(Paired(rewardList, rewardAmountList), eRewardedType::SPECIALBUBBLE, [](int id, int count) {
        if (id == TempleCurrencyID) {
            CampModuleRegistry::Running<TempleCurrency>().AddCurrency(count,
                                                                      AncientTempleAcquisitionSource::package_reward);
        } else if (Utils::IsDiamond(id)) {
            Wallet::EarnDiamonds(count, DiamondEarn::WHERE::AncientTemple, "AncientTemple");
        } else {
            return false;
        }
        return true;
    });
}

// The early returns leave the queue untouched, so a later call finds the same entries.
void RewardedManager::GetHasReward() {
    if (!CampEngine::IsInited() || CampEngine::CurrentCampType() != eCampType::MAIN) return;
    // The rewards come out around the camera; without one they wait.
    if (!CampEngine::Mod_CameraMgr().HasCamera()) return;
    const auto& queue = Global::DataMgr().RewardData();
    if (!queue || queue->Datas.empty()) return;

    const Vec3 camera = CampEngine::WorldCamera().Object().Position();
    // The depth is taken from y, not from the camera's own z: a camera at (3, 7, -10) gives a
    // spawn point of (3, 7, 7).
    const Vec3 spawnPoint(camera.x, camera.y, camera.y);
    std::array<CampEngine::Objects, GroupCount> groups;
    std::vector<std::shared_ptr<SCampObjectData>> seals;
    // Walks a copy of the list, because Remove changes the queue's own list while the loop runs.
    for (const auto& entry : RecordList<RewardData>(queue->Datas)) {
        if (!entry) continue;
        const int delivered = Deliver(*entry, groups, seals, spawnPoint);
        // Lowers the count in the queued record itself, so what is left of a partly made entry is
        // what the next hand-out and the next save see.
        entry->_reward.Count -= delivered;
        // Zero or less also clears entries that were queued with no count at all.
        if (entry->_reward.Count <= 0) queue->Remove(entry);
    }

    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    // Spawned after the walk, so that objects of one kind from several entries share one call. The
    // groups go out in enum order, from Plain to Premium.
    for (int group = 0; group < GroupCount; ++group) {
        if (groups[group].empty()) continue;
        floating.SpawnExceptionMakeBubblesReward(GroupBubbles[group], groups[group], spawnPoint, BubbleRadius);
    }
    // Seals go out last, each in its own bubble, and are passed on as saved records instead of
    // board objects.
    for (const auto& seal : seals) {
        floating.AddObject(eFloatingObjType::BUBBLE_DIMENSIONCONSUME, spawnPoint, SFloatingData::Objects{seal});
    }
}
