// The card collection, as a script sees it.
#include <map>
#include <utility>

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "driver/Arguments.h"
#include "driver/Driver.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "rewards/E_CsInfoType.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/UserMailData.h"
#include "save/player/MPRewardData.h"

namespace {

// Both ends are inclusive. IsPack tests against them and CardsState walks them to fill packSizes.
// OpenPacks builds its ids as 400000 plus the tier, so tiers 1 to 5 land in this range. The loop
// over paid objects in CardsState spells out the same two numbers, so a change of range has to
// reach it too.
constexpr int FirstPackID = 400001;
constexpr int LastPackID = 400005;
/// Cards that `cards-collect` puts in are stamped with this time; those out of packs with the clock's.
constexpr std::int64_t SetUpTicks = 1;

bool IsPack(int id) {
    return id >= FirstPackID && id <= LastPackID;
}

/// How many cards a pack holds: its guaranteed slots and its random ones.
int CardsPerPack(int cardPackID) {
    // Stays 0 for an id that no row lists. With guaranteed rows of 1 and 2 slots and two random
    // rows of 3 slots each, the sum is 1 + 2 + 3 = 6.
    int cards = 0;
    // Set by the exchange below, which short-circuiting runs only for a random row of this very
    // pack. The first such row supplies the slot count and the later ones add nothing.
    bool randomCounted = false;
    for (const auto& row : LumoraCollectionPreset::PackCardWeightSpecs()) {
        if (row->CardPackID != cardPackID) continue;
        const bool isGuaranteed = row->SlotType == LumoraCollectionPackCardWeightSpec::GuaranteedSlot;
        // A pack's random slots count once, however many rows list them.
        if (isGuaranteed ||
            (row->SlotType == LumoraCollectionPackCardWeightSpec::RandomSlot && !std::exchange(randomCounted, true))) {
            cards += row->SlotCount;
        }
    }
    return cards;
}

/// The cards that the saved grants owe out of packs: the claimed mails' and the paid deliveries'.
int PackCardsOwed(const LumoraCollectionUserData& record) {
    int owed = 0;
    for (const auto& delivery : record.PendingDeliveries) {
        // A delivery that is still pending owes nothing yet, so its packs join the sum only once
        // its status changes.
        if (!delivery || delivery->Status != LumoraCollectionPendingDelivery::EDeliveryStatus::Delivered) continue;
        for (size_t i = 0; i < delivery->RewardObjectIDs.size(); ++i) {
            const int id = delivery->RewardObjectIDs[i];
            // The two lists run in parallel, and an id beyond the end of the counts stands for one
            // piece: ids {400002, 400003} with counts {2} mean two of the first pack and one of
            // the second.
            const int count = i < delivery->RewardObjectCounts.size() ? delivery->RewardObjectCounts[i] : 1;
            if (IsPack(id)) owed += count * CardsPerPack(id);
        }
    }
    if (const UserMailData* mail = Global::DataMgr().CurMailData().get()) {
        // The claimed list gives only mail ids, so what each mail held is looked up in the
        // dictionary. A claimed mail that is no longer there adds nothing.
        for (const auto& [id, mark] : mail->EarnRewardList) {
            const auto* found = FindValue(mail->MailDictionary, id);
            if (!found || !*found) continue;
            for (const auto& item : (*found)->Items) {
                // Both tests are needed, as an item's index is read as a pack id only when its
                // type says that it belongs to the collection.
                if (item.item_type == static_cast<int>(E_CsInfoType::LUMORACOLLECTION) && IsPack(item.item_index)) {
                    owed += item.item_count * CardsPerPack(item.item_index);
                }
            }
        }
    }
    return owed;
}

/// The cards that packs gave, and those of packs still queued to open.
int PackCardsHeld(const LumoraCollectionUserData& record) {
    int held = 0;
    for (const auto& [id, card] : record.CollectedCards) {
        if (!card || !card->IsCollected) continue;
        // The first copy counts unless `cards-collect` put it in, while duplicates count either
        // way. With a duplicate count of 2, a card stamped by set-up adds 2 and a card with any
        // other stamp adds 3.
        held += (card->CollectedAtTicks == SetUpTicks ? 0 : 1) + card->DuplicateCount;
    }
    if (const auto& queue = Global::DataMgr().RewardData()) {
        for (const auto& entry : queue->Datas) {
            if (entry && entry->_rewardedType == eRewardedType::CARDPACK) {
                held += entry->_reward.Count * CardsPerPack(entry->_reward.RewardObjectID);
            }
        }
    }
    return held;
}

// The module is fetched only after both checks pass, so callers have to test for null before they
// use it. The pointer is borrowed and must not be deleted.
ModuleLumoraCollection* Cards() {
    return Global::Registered() && CampEngine::IsConstructed() ? &CampEngine::Mod_LumoraCollection() : nullptr;
}

// The returned pointer shares the record with the saved state, so what Collect and GiveStars write
// through it changes that state directly. It is null until the contents data and its collection
// part both exist.
std::shared_ptr<LumoraCollectionUserData> Record() {
    if (!Global::Registered()) return nullptr;
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    return contents ? contents->lumoraCollection : nullptr;
}

/// The season, whether the player takes part, and the record's stars, cards, claims and deliveries; null before the
/// game runs.
Json CardsState(Driver&) {
    const ModuleLumoraCollection* cards = Cards();
    const auto record = Record();
    if (!cards || !record) return nullptr;
    Json state;
    state["season"] = cards->CurrentSeasonID();
    state["active"] = cards->IsSeasonActive();
    state["participate"] = cards->CanParticipate();
    state["stars"] = record->StarsBalance;
    state["progress"] = record->ProgressCardsCollected;
    state["newCards"] = cards->GetNewCardCount();
    state["claimedSets"] = static_cast<int>(record->ClaimedSetRewardIDs.size());
    state["finalClaimed"] = record->IsSeasonFinalRewardClaimed;
    state["deliveries"] = static_cast<int>(record->PendingDeliveries.size());
    state["pending"] = cards->GetPendingRewardCount();
    state["started"] = record->EventStartFlag;
    state["joined"] = record->LastTutorialShownAtTicks > 0;
    // Without a season spec the key is left out altogether. With the reset 10 days away and a
    // minimum of 3 days, it reads 7 days, or 604800.
    if (const auto season = cards->SeasonSpec()) {
        // Until a first-timer can no longer join; below 0 after that.
        const TimeSpan left =
            season->ResetAtUTC - DateTime::UtcNow() - TimeSpan::FromDays(season->MinDaysLeftToShowForNewUser);
        state["joinSecondsLeft"] = static_cast<int>(left.TotalSeconds());
    }
    state["ended"] = record->EventEndFlag;
    state["endPopupShown"] = record->IsShownSeasonEndPopup;
    int duplicates = 0;
    int earned = 0;
    for (const auto& [id, card] : record->CollectedCards) {
        if (!card) continue;
        duplicates += card->DuplicateCount;
        // Worked out afresh from the duplicates, not read from the balance, so stars from
        // `cards-stars` do not show in it. Three duplicates of a card worth 2 stars add 6.
        if (const auto spec = cards->FindCard(id)) earned += card->DuplicateCount * spec->DuplicateStarAmount;
    }
    state["duplicates"] = duplicates;
    state["starsEarned"] = earned;
    // What the deliveries say was claimed and paid: by source, and the objects (not packs) of those paid.
    Json::Array claims;
    std::map<int, int> paid;
    int spent = 0;
    for (const auto& delivery : record->PendingDeliveries) {
        if (!delivery) continue;
        const bool delivered = delivery->Status == LumoraCollectionPendingDelivery::EDeliveryStatus::Delivered;
        claims.emplace_back(fmt::format("{} {} {}", EnumName(delivery->SourceType), delivery->SourceID,
                                        delivered ? "paid" : "pending"));
        // Comes before the check for delivery, so a box counts as spent while its contents are
        // still pending.
        if (delivery->SourceType == LumoraCollectionPendingDelivery::ESourceType::StarStoreBox) {
            for (const auto& box : LumoraCollectionPreset::StarStoreBoxSpecs()) {
                if (box->BoxID == delivery->SourceID) spent += box->CostStars;
            }
        }
        if (!delivered) continue;
        for (size_t i = 0; i < delivery->RewardObjectIDs.size(); ++i) {
            const int id = delivery->RewardObjectIDs[i];
            // Packs are left out because packCardsOwed accounts for them as cards.
            if (id >= 400001 && id <= 400005) continue;
            const int count = i < delivery->RewardObjectCounts.size() ? delivery->RewardObjectCounts[i] : 1;
            paid[id] += count;
        }
    }
    state["claims"] = Json(std::move(claims));
    Json::Object paidByID;
    for (const auto& [id, count] : paid) paidByID.emplace_back(std::to_string(id), Json(count));
    state["paid"] = Json(std::move(paidByID));
    state["starsSpent"] = spent;
    Json::Array sets;
    for (const int id : record->ClaimedSetRewardIDs) sets.emplace_back(id);
    state["claimedSetIDs"] = Json(std::move(sets));
    // Counts packs, whereas packCards turns the same queue entries into cards.
    int queuedPacks = 0;
    if (const auto& queue = Global::DataMgr().RewardData()) {
        for (const auto& entry : queue->Datas) {
            if (entry && entry->_rewardedType == eRewardedType::CARDPACK) queuedPacks += entry->_reward.Count;
        }
    }
    state["queuedPacks"] = queuedPacks;
    state["packCards"] = PackCardsHeld(*record);
    state["packCardsOwed"] = PackCardsOwed(*record);
    Json::Object sizes;
    for (int id = FirstPackID; id <= LastPackID; ++id) sizes.emplace_back(std::to_string(id), Json(CardsPerPack(id)));
    state["packSizes"] = Json(std::move(sizes));
    return state;
}

/// Set up: every card of the sets from the first to the last index (1 to 15) but `missing` of the last set's.
void Collect(Driver&, Arguments& arguments) {
    const int first = arguments.Integer();
    const int last = arguments.Integer();
    const int missing = arguments.IsEmpty() ? 0 : arguments.Integer();
    const auto record = Record();
    if (!record) throw DriveError("there is no record of the card collection yet");
    for (const auto& card : LumoraCollectionPreset::CardSpecs()) {
        // Set ids start at 20001, which gives index 1.
        const int set = card->AlbumSetID - 20000;
        if (set < first || set > last) continue;
        // With `missing` at 2 the limit is 7, so cards 8 and 9 of the last set stay out. Earlier
        // sets are not affected.
        if (set == last && card->CardIndex > 9 - missing) continue;
        // Skipping a card already held keeps its stamp and duplicates, and keeps the progress
        // count from rising twice when the command is repeated.
        if (record->IsCardCollected(card->CardID)) continue;
        record->CollectedCards[card->CardID] =
            std::make_shared<LumoraCollectionCardState>(LumoraCollectionCardState{true, SetUpTicks, 0, true});
        // The progress is a stored number that CardsState reports as it stands, so it has to rise
        // along with the map.
        ++record->ProgressCardsCollected;
    }
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
}

void GiveStars(Driver&, Arguments& arguments) {
    const auto record = Record();
    if (!record) throw DriveError("there is no record of the card collection yet");
    record->StarsBalance += arguments.Integer();
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
}

void OpenAlbum(Driver&, Arguments& arguments) {
    // Checked before the board, so a wrong word gets its own message even when no board is
    // running.
    if (!arguments.Accept("album")) throw DriveError("cards: say what to open: album");
    if (!Cards()) throw DriveError("the board is not running");
    Cards()->ShowMainCollectionPopup();
}

/// Set up: as a pack that the mail or a reward brings.
void OpenPacks(Driver&, Arguments& arguments) {
    const int tier = arguments.Integer();
    const int count = arguments.IsEmpty() ? 1 : arguments.Integer();
    if (!Cards()) throw DriveError("the board is not running");
    // Tier 3 becomes id 400003. A refusal throws here, before the save below is reached.
    if (!Cards()->OpenCardPackByID(400000 + tier, count)) throw DriveError("there is no card pack of that tier");
    // The grant that brings packs saves them with the rest of what it gives.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
}

const Register<Command> AlbumCommand("cards", {"album", "open the card album as the daily popup does", OpenAlbum});
const Register<Command> PackCommand("cards-pack", {"TIER [COUNT]", "set up: open card packs of a tier", OpenPacks});
const Register<Command> CollectCommand("cards-collect", {"FIRST LAST [MISSING]",
                                                         "set up: collect the cards of album sets FIRST to LAST, "
                                                         "leaving MISSING of the last set out",
                                                         Collect});
const Register<Command> StarsCommand("cards-stars", {"N", "set up: give N stars of the card collection", GiveStars});
const Register<StateKey> CardsKey("cards", {CardsState});

}  // namespace
