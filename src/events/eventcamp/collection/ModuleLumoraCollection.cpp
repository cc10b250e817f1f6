/*
 * Runs a seasonal card album: merges and granted packs roll cards, new cards fill album sets,
 * duplicates turn into stars, and stars buy boxes. LoadPreset fills the spec lookups, while the
 * player's progress lives in the save record that UserData fetches. Rewards pass through a list of
 * pending deliveries in that record: a claim is marked and queued, then a delivery is marked and
 * paid, with a save after each step. Init loads the specs before anything can open a pack and
 * starts WatchSeason, which drives the season's start and end; Release stops the routines and
 * removes the listeners.
 */
#include "events/eventcamp/collection/ModuleLumoraCollection.h"

#include <algorithm>
#include <utility>

#include "analytics/FeatureAppEvents.h"
#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/utils/Times.h"
#include "data/specs/objects/Classification.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionCardOpen.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionTutorial.h"
#include "events/eventcamp/collection/popups/PopupRewardList.h"
#include "net/NetworkManager.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleLumoraCollection, LumoraCollection);

namespace {

using Delivery = LumoraCollectionPendingDelivery;
using Ticks = std::int64_t;

constexpr float TutorialDelaySeconds = 5;
constexpr float SeasonEndSettleSeconds = 1;
// The season's end is polled at this step against the clock rather than slept through in one long
// wait.
constexpr float ResetCheckSeconds = 1;

Ticks NowTicks() {
    return DateTime::UtcNow().Ticks();
}

// Zero without a loaded user, so a season that asks for any mission progress stays closed until
// then.
int MissionLevel() {
    const auto user = Global::DataMgr().CurUserData();
    return user ? user->Missionlevel : 0;
}

// Zero while no creature module is running, which keeps CanParticipate false for a season with a
// minimum power above zero.
int TotalCreaturePower() {
    const Handle<ModuleCreatureManager> creatures = CampModuleRegistry::running<ModuleCreatureManager>;
    return creatures ? creatures->Totalpower() : 0;
}

// An id without a matching count is worth one piece: ids {7, 8, 9} with counts {5} give 5, 1 and
// 1.
int CountAt(const std::vector<int>& counts, size_t index) {
    return index < counts.size() ? counts[index] : 1;
}

}  // namespace

// Lifecycle.

void ModuleLumoraCollection::Init() {
    // The exchange returns the old flag, so a second Init before Release leaves at once and the
    // listeners and routines are not set up twice.
    if (std::exchange(_bInited, true)) return;
    LoadPreset();
    // Read before the listeners are added, so that CheckParticipation reacts only to a change from
    // here on; a player who already qualifies gets the session from the direct call below.
    _wasParticipatable = CanParticipate();
    // Each handler is removed before it is added, which keeps it registered once even if an
    // earlier registration was left behind.
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &ModuleLumoraCollection::OnCreaturePowerChanged);
    EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                        &ModuleLumoraCollection::OnCreaturePowerChanged);
    EventManager::RemoveEventListener(this, &ModuleLumoraCollection::OnQuest);
    EventManager::AddEventListener(this, &ModuleLumoraCollection::OnQuest);
    OnSessionStart();
    HandOutWaitingPacks();
    // An earlier watcher is stopped first, since two of them would each process the season's start
    // and end.
    _watcher.Stop();
    _watcher = ::StartRoutine(this, WatchSeason());
}

void ModuleLumoraCollection::HandOutWaitingPacks() {
    // The camp hands out the reward queue before this module has loaded its packs, so packs left in it (given in
    // another camp, or before a quit) are still there: they open now, and the save holds them in the album and out of
    // the queue together.
    const auto& queue = Global::DataMgr().RewardData();
    if (!queue) return;
    const size_t waiting = queue->Datas.size();
    Global::RewardedMgr().GetHasReward();
    // A different queue length shows that something was handed out; an unchanged queue needs no
    // save.
    if (queue->Datas.size() != waiting) Save();
}

void ModuleLumoraCollection::Release() {
    // Does nothing unless Init has run, and clears the flag so that a later Init sets everything
    // up again.
    if (!std::exchange(_bInited, false)) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &ModuleLumoraCollection::OnCreaturePowerChanged);
    EventManager::RemoveEventListener(this, &ModuleLumoraCollection::OnQuest);
    _watcher.Stop();
    _tutorialDelay.Stop();
}

// Null until the save's contents are there, so callers test it. The record is shared with the
// save: a change made through the pointer is part of what the next Save stores, but does not store
// itself.
std::shared_ptr<LumoraCollectionUserData> ModuleLumoraCollection::UserData() const {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    return contents ? contents->lumoraCollection : nullptr;
}

void ModuleLumoraCollection::Save() {
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
}

void ModuleLumoraCollection::LoadPreset() {
    const auto& seasons = LumoraCollectionPreset::SeasonSpecs();
    _seasonSpec = LumoraCollectionSeasonSpec::FindCurrent(seasons);
    // With no current season the last one listed stands in, whether it is over or still to come.
    // WatchSeason relies on this to wait for a future start, and must itself notice a season that
    // has already been reset.
    if (!_seasonSpec && !seasons.empty()) _seasonSpec = seasons.back();
    _albumSetSpecs = LumoraCollectionPreset::AlbumSetSpecs();
    _starStoreBoxSpecs = LumoraCollectionPreset::StarStoreBoxSpecs();
    _cardSpecDic.clear();
    for (const auto& card : LumoraCollectionPreset::CardSpecs()) _cardSpecDic[card->CardID] = card;
    // Packs are keyed by tier but their card rows by pack id, so opening a pack goes from tier to
    // pack spec, and from its CardPackID to the rows.
    _packTypeSpecDic.clear();
    for (const auto& pack : LumoraCollectionPreset::PackTypeSpecs()) _packTypeSpecDic[pack->PackTier] = pack;
    _dropRuleDic.clear();
    for (const auto& rule : LumoraCollectionPreset::PackDropRuleSpecs()) _dropRuleDic[rule->ObjectLevel] = rule;
    // Rows are appended, so without this clear the reload after a season's end would double each
    // pack's guaranteed cards and random rows.
    _packCardWeightDic.clear();
    for (const auto& row : LumoraCollectionPreset::PackCardWeightSpecs())
        _packCardWeightDic[row->CardPackID].push_back(row);
}

// The season and who takes part.

bool ModuleLumoraCollection::IsSeasonActive() const {
    return _seasonSpec && _seasonSpec->IsActive();
}

// Being offline counts as not qualifying, even for a player who meets both minimums. The season's
// dates are not tested here; CanTakePart adds them.
bool ModuleLumoraCollection::CanParticipate() const {
    if (!_seasonSpec || !NetworkManager::Instance().IsNetworkOn()) return false;
    return TotalCreaturePower() >= _seasonSpec->MinCreaturePower &&
           MissionLevel() >= _seasonSpec->MinMissionIslandClear;
}

int ModuleLumoraCollection::CurrentSeasonID() const {
    return _seasonSpec ? _seasonSpec->SeasonID : 0;
}

// The newcomers' time limit does not hold for a player whose tutorial has been shown: a time above
// zero in the record means they have already joined.
bool ModuleLumoraCollection::HasEnoughTimeLeftForNewUser() const {
    if (!_seasonSpec) return false;
    const auto record = UserData();
    if (record && record->LastTutorialShownAtTicks > 0) return true;
    return _seasonSpec->HasEnoughTimeLeftForNewUser();
}

bool ModuleLumoraCollection::CanTakePart() const {
    return IsSeasonActive() && CanParticipate() && HasEnoughTimeLeftForNewUser();
}

std::string ModuleLumoraCollection::GetRemainingTimeString() const {
    if (!_seasonSpec) return {};
    return Utils::GetStringTimeLeft(_seasonSpec->GetRemainingTime());
}

// Runs at Init, at the season's start and when the player comes to meet the gates, so it can run
// several times in a session. Its steps allow for that: paid deliveries are skipped by their
// status, the popup is limited by day, and a waiting tutorial is restarted rather than doubled.
void ModuleLumoraCollection::OnSessionStart() {
    const auto record = UserData();
    if (!record) return;
    if (!CanTakePart()) {
        // What was claimed is owed whatever has changed since: the season's end, the gates, the network.
        if (GetPendingRewardCount() > 0) DeliverPendingRewards();
        return;
    }
    DeliverPendingRewards();
    // Zero means the tutorial has not been shown. Such a player gets it after a delay, and the
    // main popup does not open in this run.
    if (record->LastTutorialShownAtTicks < 1) {
        _tutorialDelay.Stop();
        _tutorialDelay = ::StartRoutine(this, ShowTutorialLater());
    } else if (!record->IsForcePopupShownToday()) {
        ShowMainCollectionPopup();
        record->LastForcePopupShownAtTicks = NowTicks();
    }
    // ProcessSeasonEnd returns early without this flag, so the end of a season is settled only for
    // a player who got this far.
    record->EventStartFlag = true;
}

Routine ModuleLumoraCollection::ShowTutorialLater() {
    co_await Seconds(TutorialDelaySeconds);
    // Fetched after the wait, because the record and its tutorial time may have changed while the
    // routine was suspended.
    const auto record = UserData();
    if (!record || record->LastTutorialShownAtTicks >= 1) co_return;
    // Showing it takes the player in, and a first-timer may no longer join once the newcomers' last day has begun.
    if (!HasEnoughTimeLeftForNewUser()) co_return;
    // From here on HasEnoughTimeLeftForNewUser is true for this player, so the newcomers' deadline
    // no longer shuts them out.
    record->LastTutorialShownAtTicks = NowTicks();
    if (const auto tutorial =
            PopupManager::Instance().ForceShow<PopupLumoraCollectionTutorial>(E_Resource::LumoraCollection_Tutorial)) {
        tutorial->MarkAsAutoShow();
    }
}

void ModuleLumoraCollection::OnCreaturePowerChanged() {
    CheckParticipation();
}

void ModuleLumoraCollection::OnQuest(const QuestEvent& quest) {
    if (quest.questType == QuestType::CLEAR_MISSION) CheckParticipation();
}

// Starts the session once, when the player first meets the gates. With a minimum power of 500, a
// rise to 480 does nothing, 510 starts the session, and 530 does nothing more. A later drop does
// not clear the mark; Init is what reads it afresh.
void ModuleLumoraCollection::CheckParticipation() {
    if (_wasParticipatable || !CanParticipate()) return;
    _wasParticipatable = true;
    OnSessionStart();
}

// Handles one season per round: waits for its start if that is still ahead, then for its reset
// time, settles it and loads the specs again. The routine ends when there is no season left to
// wait for.
Routine ModuleLumoraCollection::WatchSeason() {
    while (_seasonSpec) {
        const DateTime now = DateTime::UtcNow();
        if (now < _seasonSpec->StartAtUTC) {
            co_await Seconds(static_cast<float>((_seasonSpec->StartAtUTC - now).TotalSeconds()));
            OnSessionStart();
            // The module's own listener hears this too; CheckParticipation then acts only if the
            // gates had not been met before.
            EventManager::TriggerSimpleEvent(SimpleEventType::CREATUREPOWER_CHANGED);
            EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
            // Back to the top, where the start time is compared with the clock again before the
            // wait for the end begins.
            continue;
        }
        while (DateTime::UtcNow() < _seasonSpec->ResetAtUTC) co_await Seconds(ResetCheckSeconds);
        // Must come before LoadPreset: the sets and the final reward are judged by the specs of
        // the season that is ending, and the reload may replace them with the next season's.
        ProcessSeasonEnd();
        co_await Seconds(SeasonEndSettleSeconds);
        LoadPreset();
        EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
        // LoadPreset may have fallen back to a season that is already over. Without this exit the
        // loop would go round about once a second, reloading and raising EVENT_CHECK each time.
        if (!_seasonSpec || _seasonSpec->ResetAtUTC <= DateTime::UtcNow()) co_return;
    }
}

// Settles the season for the player: completed sets and the final reward that were not claimed by
// hand are claimed here, then everything pending is paid.
void ModuleLumoraCollection::ProcessSeasonEnd() {
    const auto record = UserData();
    if (!record || !record->EventStartFlag || record->EventEndFlag) return;
    const int completeSets = static_cast<int>(
        std::ranges::count_if(_albumSetSpecs, [this](const auto& set) { return IsSetCompleted(set->AlbumSetID); }));
    LumoraCollectionAppEvent::LogSeasonEnd(completeSets, record->ProgressCardsCollected);
    // Set before the claims and stored with them by the save in DeliverPendingRewards, so a
    // restart does not settle the same season again.
    record->EventEndFlag = true;
    for (const auto& set : _albumSetSpecs) {
        if (record->IsSetRewardClaimed(set->AlbumSetID) ||
            GetSetProgress(set->AlbumSetID) < LumoraCollectionAlbumSetSpec::CARDS_PER_SET)
            continue;
        // The mark and the queued delivery go into the record together, with no save between them,
        // so a quit cannot keep one without the other.
        record->ClaimedSetRewardIDs.push_back(set->AlbumSetID);
        EnqueuePendingDelivery(Delivery::ESourceType::SetReward, set->AlbumSetID, set->CompletionRewardObjectIDs,
                               set->CompletionRewardCounts);
    }
    if (!record->IsSeasonFinalRewardClaimed && IsSeasonCompleted() && _seasonSpec) {
        record->IsSeasonFinalRewardClaimed = true;
        EnqueuePendingDelivery(Delivery::ESourceType::SeasonReward, _seasonSpec->SeasonID, _seasonSpec->FinalReward,
                               _seasonSpec->FinalRewardCount);
    }
    DeliverPendingRewards();
    // Marked and saved before the popup opens, so a quit while it is on screen does not bring it
    // back.
    if (!record->IsShownSeasonEndPopup) {
        record->IsShownSeasonEndPopup = true;
        Save();
        PopupManager::Instance().ForceShow(E_Resource::LumoraCollection_SeasonEnd);
    }
}

// Packs and cards.

void ModuleLumoraCollection::OnMergeCompleted(int mergeLevel, Vec3 /*spawnPos*/) {
    if (!CanTakePart()) return;
    const auto found = _dropRuleDic.find(mergeLevel);
    if (found == _dropRuleDic.end()) return;
    const auto& rule = *found->second;
    // One roll covers both no pack and the five tiers. With a NoneWeight of 70 and tier weights
    // 10, 8, 6, 4 and 2 the total is 100: a roll of 69 gives nothing, while 85 passes tier 1,
    // whose sum is 80, and stops at tier 2, whose sum is 88.
    int total = rule.NoneWeight;
    for (int tier = 1; tier <= 5; ++tier) total += rule.GetPackWeight(tier);
    // Weights that add up to nothing leave no range to roll in, so no pack drops.
    if (total <= 0) return;
    const int roll = Random::Range(0, total);
    if (roll < rule.NoneWeight) return;
    int sum = rule.NoneWeight;
    for (int tier = 1; tier <= 5; ++tier) {
        sum += rule.GetPackWeight(tier);
        if (roll >= sum) continue;
        const auto results = OpenCardPack(tier);
        ShowCardOpen(results, tier);
        LumoraCollectionAppEvent::LogCardPackOpen(tier, "camp_merge");
        return;
    }
}

// The saving form, used for a pack that drops from a merge and has no surrounding grant to save
// it.
std::vector<ModuleLumoraCollection::CardOpenResult> ModuleLumoraCollection::OpenCardPack(int packTier) {
    auto results = OpenCardPackUnsaved(packTier);
    // No cards means nothing was applied, and without a record ApplyCardResults kept nothing, so
    // neither case needs a save.
    if (!results.empty() && UserData()) Save();
    return results;
}

// Guaranteed slots roll as their rows are met, while random rows are gathered first because they
// compete for the same slots by weight. The whole pack is then applied to the record in one go. An
// unknown tier, or a pack without rows, logs an error and gives an empty result.
std::vector<ModuleLumoraCollection::CardOpenResult> ModuleLumoraCollection::OpenCardPackUnsaved(int packTier) {
    std::vector<CardOpenResult> results;
    // The record does not change until ApplyCardResults, so cards first drawn in this pack are
    // remembered here. Without the list, two copies of an unowned card would both count as new and
    // the second would earn no stars.
    std::vector<int> newInPack;
    const auto packType = _packTypeSpecDic.find(packTier);
    if (packType == _packTypeSpecDic.end()) {
        SRLog::LogErrorFormat("[LumoraCollection] PackType not found for tier:{0}", packTier);
        return results;
    }
    const auto rows = _packCardWeightDic.find(packType->second->CardPackID);
    if (rows == _packCardWeightDic.end()) {
        SRLog::LogErrorFormat("[LumoraCollection] PackCardWeight not found for CardPackID:{0}",
                              packType->second->CardPackID);
        return results;
    }
    // A roll of zero means the season has no card of that rarity; the slot then gives nothing, and
    // the pack holds fewer cards.
    const auto addRoll = [&](int rarity) {
        if (const int card = RollCardByRarity(rarity)) results.push_back(BuildCardOpenResult(card, newInPack));
    };
    std::vector<std::shared_ptr<const LumoraCollectionPackCardWeightSpec>> randomRows;
    for (const auto& row : rows->second) {
        if (row->SlotType == LumoraCollectionPackCardWeightSpec::GuaranteedSlot) {
            for (int i = 0; i < row->SlotCount; ++i) addRoll(row->Rarity);
        } else if (row->SlotType == LumoraCollectionPackCardWeightSpec::RandomSlot) {
            randomRows.push_back(row);
        }
    }
    if (!randomRows.empty()) {
        int total = 0;
        for (const auto& row : randomRows) total += row->Weight;
        // The number of random slots is read from the first row alone, so a pack's random rows
        // should all carry the same SlotCount.
        for (int slot = 0; slot < randomRows.front()->SlotCount; ++slot) {
            const int roll = Random::Range(0, total);
            // Picks the first row whose running sum exceeds the roll. With weights 60, 30 and 10,
            // a roll of 75 passes 60 and stops at 90, the second row. The last row's rarity is the
            // fallback when no sum exceeds the roll.
            int rarity = randomRows.back()->Rarity;
            int sum = 0;
            for (const auto& row : randomRows) {
                sum += row->Weight;
                if (sum > roll) {
                    rarity = row->Rarity;
                    break;
                }
            }
            addRoll(rarity);
        }
    }
    ApplyCardResults(results);
    return results;
}

// Draws from the loaded season's cards of this rarity, owned or not; whether the card is a
// duplicate is decided later in BuildCardOpenResult.
int ModuleLumoraCollection::RollCardByRarity(int rarity) const {
    const int season = CurrentSeasonID();
    std::vector<int> candidates;
    for (const auto& [id, card] : _cardSpecDic) {
        if (card->Rarity == rarity && card->SeasonID == season) candidates.push_back(id);
    }
    return candidates.empty() ? 0 : Random::Pick(candidates);
}

// Judges a card without touching the record. A card already in the album, or drawn earlier in this
// pack, is a duplicate worth the stars in its spec; the first copy is new and worth none. Without
// a record every card counts as new.
ModuleLumoraCollection::CardOpenResult ModuleLumoraCollection::BuildCardOpenResult(int cardID,
                                                                                   std::vector<int>& newInPack) const {
    const auto record = UserData();
    if (!record) return {cardID, true, 0};
    if (record->IsCardCollected(cardID) || std::ranges::find(newInPack, cardID) != newInPack.end()) {
        const auto card = FindCard(cardID);
        return {cardID, false, card ? card->DuplicateStarAmount : 0};
    }
    newInPack.push_back(cardID);
    return {cardID, true, 0};
}

void ModuleLumoraCollection::ApplyCardResults(std::vector<CardOpenResult>& results) {
    const auto record = UserData();
    if (results.empty() || !record) return;
    // New cards move to the front and each group keeps its order. The vector is the caller's, so
    // this is also the order the popup receives. A duplicate whose first copy is in the same pack
    // then finds the entry which that copy has just made.
    std::ranges::stable_partition(results, [](const CardOpenResult& result) { return result.IsNew; });
    for (const CardOpenResult& result : results) {
        const auto card = FindCard(result.CardID);
        const int theme = card ? card->AlbumSetID : 0;
        if (result.IsNew) {
            record->CollectedCards[result.CardID] =
                std::make_shared<LumoraCollectionCardState>(LumoraCollectionCardState{true, NowTicks(), 0, true});
            ++record->ProgressCardsCollected;
        } else {
            const auto state = record->CollectedCards.find(result.CardID);
            if (state != record->CollectedCards.end() && state->second) ++state->second->DuplicateCount;
            // Logged before AddStars, so the new balance is worked out here: 40 stars and an award
            // of 5 are logged as 45.
            LumoraCollectionAppEvent::LogStarAccumulate(result.CardID, result.StarAwarded,
                                                        record->StarsBalance + result.StarAwarded);
            AddStars(result.StarAwarded);
        }
        LumoraCollectionAppEvent::LogCardAcquire(result.CardID, theme, result.IsNew);
    }
    // Raised once for the whole pack, when the album and the stars are both up to date.
    EventManager::TriggerSimpleEvent(SimpleEventType::LUMORA_COLLECTION_CARD_ACQUIRED);
}

bool ModuleLumoraCollection::OpenCardPackByID(int cardPackID, int count) {
    const int tier = GetPackTierByID(cardPackID);
    // Before the collection has loaded its packs (early in a start, while the camp's first hand-out runs) every pack is
    // unknown; a grant that went on regardless would be lost, so it is told and keeps the pack.
    if (tier == 0 || !_packCardWeightDic.contains(cardPackID)) {
        SRLog::LogErrorFormat("[LumoraCollection] no card pack {} to open{}", cardPackID,
                              _packTypeSpecDic.empty() ? " before the packs are loaded" : "");
        return false;
    }
    std::vector<CardOpenResult> all;
    // Every pack is applied before the next is rolled. Nothing is saved here: a pack opened by id is always part of a
    // grant (mail, support, a delivery, the reward queue) whose one save holds the cards with the rest of its goods and
    // its claimed mark, so that a quit keeps all of them or none.
    for (int i = 0; i < count; ++i) {
        // A card that was new in the first pack therefore comes out of the second as a duplicate
        // and pays stars.
        const auto results = OpenCardPackUnsaved(tier);
        all.insert(all.end(), results.begin(), results.end());
    }
    ShowCardOpen(all, tier);
    LumoraCollectionAppEvent::LogCardPackOpen(tier, "star_shop");
    return true;
}

// Display only: the cards are already in the record by now, so if the popup does not open nothing
// is lost but the showing.
void ModuleLumoraCollection::ShowCardOpen(const std::vector<CardOpenResult>& results, int packTier) {
    const auto popup =
        PopupManager::Instance().ForceShow<PopupLumoraCollectionCardOpen>(E_Resource::LumoraCollection_CardOpen);
    if (popup) popup->Open(results, packTier);
}

// Null for an unknown tier. The pointer leads into a loaded spec, so it should not be kept across
// a LoadPreset.
const std::string* ModuleLumoraCollection::GetPackImageAsset(int packTier) const {
    const auto found = _packTypeSpecDic.find(packTier);
    return found == _packTypeSpecDic.end() ? nullptr : &found->second->ImageAsset;
}

// Searches by value because the map is keyed by tier. Zero means the pack is unknown or the specs
// are not loaded, and OpenCardPackByID refuses it.
int ModuleLumoraCollection::GetPackTierByID(int cardPackID) const {
    for (const auto& [tier, pack] : _packTypeSpecDic) {
        if (pack->CardPackID == cardPackID) return pack->PackTier;
    }
    return 0;
}

std::shared_ptr<const LumoraCollectionCardSpec> ModuleLumoraCollection::FindCard(int cardID) const {
    const auto found = _cardSpecDic.find(cardID);
    return found == _cardSpecDic.end() ? nullptr : found->second;
}

// Stars.

void ModuleLumoraCollection::AddStars(int amount) {
    // Amounts of zero or less are ignored. Saving is left to whoever opened the pack.
    const auto record = UserData();
    if (amount > 0 && record) record->StarsBalance += amount;
}

// All or nothing: a balance of 50 pays a cost of 50 and ends at 0, while 49 is refused and stays
// as it was. The caller must save.
bool ModuleLumoraCollection::SpendStars(int cost) {
    const auto record = UserData();
    if (!record || record->StarsBalance < cost) return false;
    record->StarsBalance -= cost;
    return true;
}

int ModuleLumoraCollection::GetStarBalance() const {
    const auto record = UserData();
    return record ? record->StarsBalance : 0;
}

// Progress.

void ModuleLumoraCollection::ClearAllNewCardFlags() {
    if (const auto record = UserData()) {
        for (const auto& [id, state] : record->CollectedCards) {
            if (state) state->IsNew = false;
        }
    }
    // The counts of new cards have just dropped, so listeners are told through the same event as
    // for a new card. The cleared flags are not saved here.
    EventManager::TriggerSimpleEvent(SimpleEventType::LUMORA_COLLECTION_CARD_ACQUIRED);
}

int ModuleLumoraCollection::GetNewCardCount() const {
    const auto record = UserData();
    if (!record) return 0;
    return static_cast<int>(std::ranges::count_if(
        record->CollectedCards, [](const auto& entry) { return entry.second && entry.second->IsNew; }));
}

// Goes through the saved cards and needs the spec to know the set, so a saved card without a
// loaded spec is left out.
int ModuleLumoraCollection::GetAlbumNewCardCount(int albumSetID) const {
    const auto record = UserData();
    if (!record) return 0;
    int count = 0;
    for (const auto& [id, state] : record->CollectedCards) {
        const auto card = FindCard(id);
        if (state && state->IsNew && card && card->AlbumSetID == albumSetID) ++count;
    }
    return count;
}

// Counts different cards, not copies: three cards of a set, one of them drawn twice, make 3. Only
// cards in the loaded specs count.
int ModuleLumoraCollection::GetSetProgress(int albumSetID) const {
    const auto record = UserData();
    if (!record) return 0;
    int count = 0;
    for (const auto& [id, card] : _cardSpecDic) {
        if (card->AlbumSetID == albumSetID && record->IsCardCollected(id)) ++count;
    }
    return count;
}

bool ModuleLumoraCollection::IsSetCompleted(int albumSetID) const {
    return GetSetProgress(albumSetID) >= LumoraCollectionAlbumSetSpec::CARDS_PER_SET;
}

bool ModuleLumoraCollection::IsSeasonCompleted() const {
    // all_of is true for an empty list, so without this test a season with no sets loaded would
    // count as completed and its final reward could be claimed.
    if (_albumSetSpecs.empty()) return false;
    return std::ranges::all_of(_albumSetSpecs, [this](const auto& set) { return IsSetCompleted(set->AlbumSetID); });
}

bool ModuleLumoraCollection::CanClaimFinalReward() const {
    const auto record = UserData();
    return IsSeasonCompleted() && record && !record->IsSeasonFinalRewardClaimed;
}

// Each box is compared with the full balance on its own. With 100 stars and boxes at 30, 80 and
// 120 the result is 2, although the first two cannot both be bought.
int ModuleLumoraCollection::GetPurchasableStarStoreCount() const {
    const int balance = GetStarBalance();
    return static_cast<int>(
        std::ranges::count_if(_starStoreBoxSpecs, [balance](const auto& box) { return box->CostStars <= balance; }));
}

// Rewards.

void ModuleLumoraCollection::TryClaimSetReward(const std::shared_ptr<const LumoraCollectionAlbumSetSpec>& setSpec) {
    // Guards against a second claim but does not test that the set is complete; the caller has to,
    // as CheckAndClaimSetRewards does.
    const auto record = UserData();
    if (!setSpec || !record || record->IsSetRewardClaimed(setSpec->AlbumSetID)) return;
    record->ClaimedSetRewardIDs.push_back(setSpec->AlbumSetID);
    if (setSpec->CompletionRewardObjectIDs.empty()) {
        // A set without a reward list is only marked: there is nothing to queue or show.
        Save();
    } else if (_seasonSpec &&
               _seasonSpec->SetRewardDeliveryMode == LumoraCollectionSeasonSpec::ERewardDeliveryMode::OnSeasonEnd) {
        EnqueuePendingDelivery(Delivery::ESourceType::SetReward, setSpec->AlbumSetID,
                               setSpec->CompletionRewardObjectIDs, setSpec->CompletionRewardCounts);
        Save();
    } else {
        // Shows the reward list, which pays through its callback, whereas the branch above only
        // queues and saves.
        ClaimIntoRewardList(Delivery::ESourceType::SetReward, setSpec->AlbumSetID, setSpec->CompletionRewardObjectIDs,
                            setSpec->CompletionRewardCounts);
    }
    EventManager::TriggerSimpleEvent(SimpleEventType::LUMORA_COLLECTION_SET_COMPLETED);
    const int seconds =
        _seasonSpec ? static_cast<int>((DateTime::UtcNow() - _seasonSpec->StartAtUTC).TotalSeconds()) : 0;
    LumoraCollectionAppEvent::LogSetComplete(setSpec->AlbumSetID, seconds);
    LumoraCollectionAppEvent::LogRewardClaim("set_reward", setSpec->AlbumSetID);
}

// Each completed set is claimed separately, with its own save and event. Running it again claims
// nothing twice, since a claimed set's id is in the record.
void ModuleLumoraCollection::CheckAndClaimSetRewards() {
    const auto record = UserData();
    if (!record) return;
    for (const auto& set : _albumSetSpecs) {
        if (IsSetCompleted(set->AlbumSetID) && !record->IsSetRewardClaimed(set->AlbumSetID)) {
            TryClaimSetReward(set);
        }
    }
}

void ModuleLumoraCollection::ClaimFinalReward() {
    const auto record = UserData();
    if (!record || !_seasonSpec || !IsSeasonCompleted() || record->IsSeasonFinalRewardClaimed) return;
    // Marked before the reward is queued, so that the save below holds the mark and the delivery
    // together.
    record->IsSeasonFinalRewardClaimed = true;
    if (_seasonSpec->SeasonRewardDeliveryMode == LumoraCollectionSeasonSpec::ERewardDeliveryMode::OnSeasonEnd) {
        EnqueuePendingDelivery(Delivery::ESourceType::SeasonReward, _seasonSpec->SeasonID, _seasonSpec->FinalReward,
                               _seasonSpec->FinalRewardCount);
        Save();
    } else {
        ClaimIntoRewardList(Delivery::ESourceType::SeasonReward, _seasonSpec->SeasonID, _seasonSpec->FinalReward,
                            _seasonSpec->FinalRewardCount);
    }
    LumoraCollectionAppEvent::LogRewardClaim("final_reward", 0);
}

bool ModuleLumoraCollection::OpenStarStoreBox(int boxID) {
    const auto box =
        std::ranges::find_if(_starStoreBoxSpecs, [boxID](const auto& spec) { return spec->BoxID == boxID; });
    if (box == _starStoreBoxSpecs.end()) return false;
    const auto& spec = **box;
    // Tested last, so an unknown box costs nothing and a short balance leaves the stars untouched.
    if (!SpendStars(spec.CostStars)) return false;
    // The stars and the box's delivery go into the one save that follows: never stars spent without the goods.
    if (!spec.RewardObjectIDs.empty()) {
        ClaimIntoRewardList(Delivery::ESourceType::StarStoreBox, spec.BoxID, spec.RewardObjectIDs,
                            spec.RewardObjectCounts);
    } else {
        Save();
    }
    LumoraCollectionAppEvent::LogStarShopOpenBox(spec.BoxID, spec.CostStars, GetStarBalance());
    return true;
}

// Paid deliveries stay in the list with a changed status, so its size says nothing about what is
// still owed.
int ModuleLumoraCollection::GetPendingRewardCount() const {
    const auto record = UserData();
    if (!record) return 0;
    return static_cast<int>(std::ranges::count_if(record->PendingDeliveries, [](const auto& delivery) {
        return delivery && delivery->Status == Delivery::EDeliveryStatus::Pending;
    }));
}

// Adds the delivery to the record but does not save, so the caller can store it together with its
// claim mark or spent stars. Null without a record.
std::shared_ptr<LumoraCollectionPendingDelivery> ModuleLumoraCollection::EnqueuePendingDelivery(
    Delivery::ESourceType sourceType, int sourceID, const std::vector<int>& objectIDs, const std::vector<int>& counts) {
    const auto record = UserData();
    if (!record) return nullptr;
    // The id comes from the low 31 bits of this tick count, which fit an int without turning
    // negative. Two claims in the same tick whose bits give 1000 get the ids 1000 and 1001.
    const Ticks now = NowTicks();
    auto delivery = std::make_shared<Delivery>();
    // Several claims in one moment would share the clock's id; each gets the next free one, so that a list pays its
    // own.
    delivery->DeliveryID = static_cast<int>(now & 0x7FFFFFFF);
    while (record->FindDelivery(delivery->DeliveryID)) delivery->DeliveryID = (delivery->DeliveryID + 1) & 0x7FFFFFFF;
    delivery->SeasonID = CurrentSeasonID();
    delivery->SourceType = sourceType;
    delivery->SourceID = sourceID;
    // Ids and counts are stored with the delivery, so what is owed no longer depends on the specs,
    // which may belong to another season by the time it is paid.
    delivery->RewardObjectIDs = objectIDs;
    delivery->RewardObjectCounts = counts;
    delivery->Status = Delivery::EDeliveryStatus::Pending;
    delivery->CreatedAtTicks = now;
    record->PendingDeliveries.push_back(delivery);
    return delivery;
}

void ModuleLumoraCollection::ClaimIntoRewardList(Delivery::ESourceType sourceType, int sourceID,
                                                 const std::vector<int>& objectIDs, const std::vector<int>& counts) {
    const auto delivery = EnqueuePendingDelivery(sourceType, sourceID, objectIDs, counts);
    // Saved as pending before the list opens: if the game quits while the list is on screen, the
    // reward is still owed and OnSessionStart pays it.
    Save();
    ShowRewardPopup(RewardTitleStringKey, objectIDs, counts, delivery ? delivery->DeliveryID : 0);
}

void ModuleLumoraCollection::ShowRewardPopup(int titleStringKey, const std::vector<int>& objectIDs,
                                             const std::vector<int>& counts, int deliveryID) {
    std::vector<std::pair<int, int>> rewards;
    rewards.reserve(objectIDs.size());
    // Uses the same CountAt rule as GiveRewards, so the amounts shown match the amounts paid.
    for (size_t i = 0; i < objectIDs.size(); ++i) rewards.emplace_back(objectIDs[i], CountAt(counts, i));
    const auto list = PopupManager::Instance().ForceShow<PopupRewardList>(E_Resource::PopupCommonReward);
    // Holds the id rather than the delivery, by value because this method has returned by the time
    // the list pays. The delivery is looked up again at that moment.
    Callback<> pay{this, [this, deliveryID] { DeliverPendingReward(deliveryID); }};
    if (list) {
        list->Open(titleStringKey, rewards, std::move(pay));
    } else {
        // Without the list the reward is paid at once rather than left for the next start.
        pay();
    }
}

bool ModuleLumoraCollection::DeliverPendingReward(int deliveryID) {
    const auto record = UserData();
    const auto delivery = record ? record->FindDelivery(deliveryID) : nullptr;
    // Keeps a reward from being paid twice: if the callback runs again, or DeliverPendingRewards
    // got there first, the status is no longer Pending and nothing happens.
    if (!delivery || delivery->Status != Delivery::EDeliveryStatus::Pending) return false;
    PayDelivery(*delivery);
    Save();
    return true;
}

void ModuleLumoraCollection::PayDelivery(Delivery& delivery) {
    // Marked first: whatever the goods reach (the reward queue, a pack that opens at once), the one save that follows
    // holds them with the mark, and nothing saves in between.
    delivery.Status = Delivery::EDeliveryStatus::Delivered;
    delivery.DeliveredAtTicks = NowTicks();
    GiveRewards(delivery.RewardObjectIDs, delivery.RewardObjectCounts);
}

void ModuleLumoraCollection::DeliverPendingRewards() {
    const auto record = UserData();
    if (!record) return;
    // Walks a copy of the list, so a delivery added while goods are being given cannot upset the
    // loop. The entries are shared with the record, so the marks still reach it.
    for (const auto& delivery : RecordList<Delivery>(record->PendingDeliveries)) {
        if (delivery && delivery->Status == Delivery::EDeliveryStatus::Pending) PayDelivery(*delivery);
    }
    // One save for the whole batch, made even when nothing was pending; ProcessSeasonEnd counts on
    // it to store its flags.
    Save();
}

void ModuleLumoraCollection::GiveRewards(const std::vector<int>& objectIDs, const std::vector<int>& counts) {
    for (size_t i = 0; i < objectIDs.size(); ++i) {
        const int id = objectIDs[i];
        const int count = CountAt(counts, i);
        // A bad entry is logged and skipped, and the rest of the delivery is still given.
        if (id == 0 || count < 1) {
            SRLog::LogErrorFormat("[LumoraCollection] nothing to give: {} x{}", id, count);
            continue;
        }
        // Diamonds go straight into the wallet, while other goods pass through the reward manager.
        if (Utils::IsDiamond(id)) {
            Wallet::EarnDiamonds(count, DiamondEarn::WHERE::ETC, "LumoraCollection");
        } else {
            Global::RewardedMgr().AddDiapassReward(false, id, count);
        }
    }
}

void ModuleLumoraCollection::ResetSeason() {
    // Pays first, because clearing the record could lose what is still owed.
    DeliverPendingRewards();
    if (const auto record = UserData()) record->Clear();
    EventManager::TriggerSimpleEvent(SimpleEventType::LUMORA_COLLECTION_SEASON_RESET);
    Save();
}

void ModuleLumoraCollection::RefreshDailyCountIfNeeded() {
    const auto record = UserData();
    if (!record) return;
    const DateTime today = DateTime::UtcNow().Date();
    // Compares UTC calendar days, not elapsed hours: a count reset at 23:50 is reset again at
    // 00:10, while one reset at 00:10 lasts until the next midnight. A clock that has gone back
    // changes nothing.
    if (DateTime(record->DailyPackSpawnResetTicks).Date() < today) {
        record->DailyPackSpawnCount = 0;
        record->DailyPackSpawnResetTicks = NowTicks();
    }
}

void ModuleLumoraCollection::ShowMainCollectionPopup() {
    LumoraCollectionAppEvent::LogEnter("popup", CurrentSeasonID());
    PopupManager::Instance().Show(E_Resource::LumoraCollection_Main);
}
