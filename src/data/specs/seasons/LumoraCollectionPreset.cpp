/*
 * Builds the whole design of one card season in memory, from the season itself down to pack odds
 * and star store boxes. Makers in the unnamed namespace return one finished list each; `Lists`
 * runs them as member initializers, and the public accessors hand out references to its members
 * through `Get`, so asking for one list builds all of them. Rows refer to one another only by id,
 * and several makers compute or spell out the same ids, so a changed base number or formula has to
 * be carried through to each of them.
 */
#include "data/specs/seasons/LumoraCollectionPreset.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>

namespace {

// Ties together the season, sets, cards, drop rules and star store boxes; pack types and their
// slot rows carry no season id.
constexpr int SeasonID = 1001;
constexpr int SetCount = 15;
// The id of the first set itself, so set n gets 20001 + n - 1 and the last is 20015. `FirstCardID`
// works alike: 135 cards run from 300001 to 300135.
constexpr int FirstAlbumSetID = 20001;
constexpr int FirstCardID = 300001;
// Bases to which a number counted from 1 is added, unlike the two first ids above: set 1 takes key
// 800001 and card 1 takes 810001.
constexpr int SetNameKeys = 800000;
constexpr int CardNameKeys = 810000;

// The hand-picked part of a set. What follows from its position, such as ids, string keys and
// asset names, is computed in `MakeAlbumSets` and `MakeCards`.
struct SetDesign {
    int featuredCreature;
    // Need not be among the rewards: the second set reveals 1110601 but gives 1110301 and 1365101.
    int revealObject;
    std::vector<int> rewards;
    // In card order, offset 0 for card 1. A row with fewer than nine numbers would still compile
    // and leave the rest at 0, below the lowest rarity.
    std::array<int, LumoraCollectionAlbumSetSpec::CARDS_PER_SET> rarities;
    // Card positions counted from 1, not array offsets.
    std::vector<int> specialIndexes;
};

// A row's place fixes its set number, so inserting or swapping rows gives existing set and card
// ids another design. New sets go at the end, with `SetCount` raised to match.
const std::array<SetDesign, SetCount>& SetDesigns() {
    static const std::array<SetDesign, SetCount> designs{{
        {2503105, 1110201, {1110302, 1110201}, {1, 2, 2, 3, 3, 3, 4, 4, 5}, {5, 7, 9}},
        {2500201, 1110601, {1110301, 1365101}, {1, 1, 1, 2, 2, 2, 3, 3, 4}, {1, 3, 5, 6}},
        {2500901, 1110202, {1110303, 1110202, 1110302}, {1, 1, 2, 3, 3, 3, 4, 4, 5}, {1, 4, 8}},
        {2501001, 1365102, {1365102, 1110301, 1110601, 1110201}, {1, 1, 2, 2, 3, 3, 4, 4, 5}, {3, 5, 8, 9}},
        {2521101, 1110203, {1110203, 1110602}, {1, 1, 2, 2, 3, 3, 4, 4, 5}, {1, 2, 9}},
        {2502901, 1103101, {1103101, 1110302}, {1, 1, 2, 3, 3, 3, 4, 4, 5}, {6, 7, 9}},
        {2521901, 1110304, {1110304, 1365103, 1110202}, {1, 2, 2, 3, 3, 3, 4, 4, 5}, {1, 6, 7}},
        {2503301, 1103102, {1103102, 1110601, 1110303}, {1, 1, 2, 3, 3, 3, 4, 4, 5}, {1, 3, 7}},
        {2502601, 1110204, {1110204, 1110602, 1365102}, {1, 1, 2, 3, 3, 3, 4, 4, 5}, {1, 6, 8}},
        {2530201, 1103103, {1103103, 1365103, 1110303}, {1, 2, 2, 3, 3, 3, 4, 4, 5}, {4, 6, 8}},
        {2500801, 1110604, {1110604, 1110202, 1110303}, {1, 2, 2, 3, 3, 3, 4, 4, 5}, {3, 4, 6}},
        {2523101, 1103104, {1103104, 1110204}, {1, 2, 2, 3, 3, 3, 4, 4, 5}, {2, 4, 5, 9}},
        {2520601, 1110306, {1110306, 1110603, 1110301}, {1, 1, 2, 3, 3, 3, 4, 4, 5}, {3, 5, 6}},
        {2530401, 1110205, {1110205, 1365101}, {1, 1, 2, 3, 3, 4, 5, 5, 5}, {3, 4, 5, 7}},
        {2510101, 1110605, {1110605, 1103103}, {2, 2, 4, 4, 4, 5, 5, 5, 5}, {3, 4, 9}},
    }};
    return designs;
}

/// Two plain cards whose pictures are drawn in the special style all the same.
bool HasSpecialPictureOnly(int cardID) {
    // Card 17 is the eighth of set 2 and card 63 the ninth of set 7. Neither position is in its
    // set's `specialIndexes`, so `IsSpecialCard` stays false and only the asset name changes.
    return cardID == 300017 || cardID == 300063;
}

SpecList<LumoraCollectionSeasonSpec> MakeSeasons() {
    auto season = std::make_shared<LumoraCollectionSeasonSpec>();
    season->SeasonID = SeasonID;
    season->TitleStringKey = 510772;
    season->StartAtUTC = LumoraCollectionSeasonSpec::ParseCsvDate(202606011200);
    season->EndAtUTC = LumoraCollectionSeasonSpec::ParseCsvDate(202606281200);
    // `IsActive` and `IsEnded` go by this moment and not by `EndAtUTC`; here both are the same
    // minute.
    season->ResetAtUTC = LumoraCollectionSeasonSpec::ParseCsvDate(202606281200);
    season->MinCreaturePower = 10;
    season->MinMissionIslandClear = 13;
    // Parallel to the counts below: 200 of the first object and one of each of the others.
    season->FinalReward = {1203101, 1421701, 1421501, 1622101};
    season->FinalRewardCount = {200, 1, 1, 1};
    season->SetRewardDeliveryMode = LumoraCollectionSeasonSpec::ERewardDeliveryMode::Immediate;
    // Replaces the struct's default, `OnSeasonEnd`.
    season->SeasonRewardDeliveryMode = LumoraCollectionSeasonSpec::ERewardDeliveryMode::Immediate;
    season->MinDaysLeftToShowForNewUser = 3;
    return {season};
}

SpecList<LumoraCollectionAlbumSetSpec> MakeAlbumSets() {
    SpecList<LumoraCollectionAlbumSetSpec> sets;
    for (int n = 1; n <= SetCount; ++n) {
        const SetDesign& design = SetDesigns()[n - 1];
        auto set = std::make_shared<LumoraCollectionAlbumSetSpec>();
        set->AlbumSetID = FirstAlbumSetID + n - 1;
        set->SeasonID = SeasonID;
        set->SetIndex = n;
        set->SetNameStringKey = SetNameKeys + n;
        set->BackgroundImageAsset = fmt::format("Album{}_img", n);
        set->FeaturedCreatureID = design.featuredCreature;
        set->CompletionRevealObject = design.revealObject;
        set->CompletionRewardObjectIDs = design.rewards;
        // One of each reward, which keeps the counts as long as the list of ids.
        set->CompletionRewardCounts.assign(design.rewards.size(), 1);
        sets.push_back(std::move(set));
    }
    return sets;
}

SpecList<LumoraCollectionCardSpec> MakeCards() {
    SpecList<LumoraCollectionCardSpec> cards;
    constexpr int perSet = LumoraCollectionAlbumSetSpec::CARDS_PER_SET;
    // k numbers the cards through all sets, and set and index are derived from it. For k = 17, 16
    // / 9 + 1 gives set 2 and 16 % 9 + 1 gives index 8; without the - 1, each ninth card would
    // slip into the next set.
    for (int k = 1; k <= SetCount * perSet; ++k) {
        const int set = (k - 1) / perSet + 1;
        const int index = (k - 1) % perSet + 1;
        const SetDesign& design = SetDesigns()[set - 1];
        auto card = std::make_shared<LumoraCollectionCardSpec>();
        card->CardID = FirstCardID + k - 1;
        card->SeasonID = SeasonID;
        card->AlbumSetID = FirstAlbumSetID + set - 1;
        card->CardIndex = index;
        card->CardNameStringKey = CardNameKeys + k;
        card->IsSpecialCard = std::ranges::find(design.specialIndexes, index) != design.specialIndexes.end();
        const bool specialPicture = card->IsSpecialCard || HasSpecialPictureOnly(card->CardID);
        // Card 17 becomes "Album2_8_s", while its plain neighbour at index 7 is "Album2_7".
        card->ImageAsset = fmt::format("Album{}_{}{}", set, index, specialPicture ? "_s" : "");
        card->Rarity = design.rarities[index - 1];
        // A repeat of a card pays as many stars as its rarity, from 1 to 5.
        card->DuplicateStarAmount = card->Rarity;
        cards.push_back(std::move(card));
    }
    return cards;
}

SpecList<LumoraCollectionPackTypeSpec> MakePackTypes() {
    // Must stay equal to the one guaranteed card plus `randomSlots` in `MakePackCardWeights`: tier
    // 4 shows 4 cards, 1 guaranteed and 3 random.
    constexpr std::array<int, 5> cardsShown{2, 3, 3, 4, 4};
    SpecList<LumoraCollectionPackTypeSpec> packs;
    for (int tier = 1; tier <= 5; ++tier) {
        packs.push_back(std::make_shared<LumoraCollectionPackTypeSpec>(LumoraCollectionPackTypeSpec{
            .CardPackID = 400000 + tier,
            .PackTier = tier,
            .TotalCardsToShow = cardsShown[tier - 1],
            .GuaranteeMinRarity = tier,
            .ImageAsset = fmt::format("CardPack_Tier{}", tier),
        }));
    }
    return packs;
}

SpecList<LumoraCollectionPackDropRuleSpec> MakeDropRules() {
    // Per merge level: none, then packs 1 to 5; each row comes to 10000.
    constexpr std::array<std::array<int, 6>, 17> weights{{
        {9500, 500, 0, 0, 0, 0},
        {9300, 700, 0, 0, 0, 0},
        {9200, 500, 300, 0, 0, 0},
        {8800, 550, 350, 300, 0, 0},
        {8400, 600, 400, 600, 0, 0},
        {7800, 550, 450, 800, 400, 0},
        {7000, 500, 500, 1000, 1000, 0},
        {6000, 400, 400, 1000, 1200, 1000},
        {4000, 300, 300, 1500, 1700, 2200},
        {2500, 200, 200, 2000, 2500, 2600},
        {1500, 100, 100, 2200, 3000, 3100},
        {800, 50, 50, 2500, 3300, 3300},
        {400, 0, 0, 2700, 3400, 3500},
        {200, 0, 0, 2800, 3400, 3600},
        {100, 0, 0, 2000, 3800, 4100},
        {50, 0, 0, 1500, 4000, 4450},
        {10, 0, 0, 500, 4500, 4990},
    }};
    SpecList<LumoraCollectionPackDropRuleSpec> rules;
    // Levels count from 1 and rows from 0. Level 8 reads {6000, 400, 400, 1000, 1200, 1000}: out
    // of 10000, 6000 for no pack and 1000 for pack 5. There is no rule above level 17.
    for (int level = 1; level <= static_cast<int>(weights.size()); ++level) {
        const auto& row = weights[level - 1];
        rules.push_back(std::make_shared<LumoraCollectionPackDropRuleSpec>(LumoraCollectionPackDropRuleSpec{
            .SeasonID = SeasonID,
            .ObjectLevel = level,
            .NoneWeight = row[0],
            .Pack1Weight = row[1],
            .Pack2Weight = row[2],
            .Pack3Weight = row[3],
            .Pack4Weight = row[4],
            .Pack5Weight = row[5],
        }));
    }
    return rules;
}

// Gives each pack six rows: one for its guaranteed slot and one per rarity for its random slots.
// The random weights of a pack add up to 10000.
SpecList<LumoraCollectionPackCardWeightSpec> MakePackCardWeights() {
    struct PackDesign {
        int randomSlots;
        std::array<int, 5> rarityWeights;
    };
    constexpr std::array<PackDesign, 5> designs{{
        {1, {7000, 2000, 700, 200, 100}},
        {2, {6000, 2500, 1000, 300, 200}},
        {2, {5000, 3000, 1200, 500, 300}},
        {3, {4000, 3500, 1000, 900, 600}},
        {3, {2000, 2000, 2000, 2000, 2000}},
    }};
    using Row = LumoraCollectionPackCardWeightSpec;
    SpecList<Row> rows;
    for (int tier = 1; tier <= 5; ++tier) {
        // The same formula as in `MakePackTypes`; the two must agree, or a pack loses its slot
        // rows.
        const int packID = 400000 + tier;
        const PackDesign& design = designs[tier - 1];
        // The only rarity in the guaranteed slot, with the full weight, so a pack of tier 3 has
        // one card of exactly rarity 3. The values are given by position and are all ints, so
        // reordering the struct's fields would mix them up without a compile error.
        rows.push_back(std::make_shared<Row>(Row{packID, Row::GuaranteedSlot, 1, tier, 10000}));
        for (int rarity = 1; rarity <= 5; ++rarity) {
            // `SlotCount` repeats the pack's whole number of random slots on all five rows. It is
            // not a share per rarity and must not be summed.
            rows.push_back(std::make_shared<Row>(
                Row{packID, Row::RandomSlot, design.randomSlots, rarity, design.rarityWeights[rarity - 1]}));
        }
    }
    return rows;
}

SpecList<LumoraCollectionStarStoreBoxSpec> MakeStarStoreBoxes() {
    using Box = LumoraCollectionStarStoreBoxSpec;
    // A box gives one pack and one object, and its preview is copied from the reward, so the
    // reward lists have to be filled first.
    const auto box = [](int id, Box::EBoxTier tier, int cost, int pack, int object) {
        auto spec = std::make_shared<Box>();
        spec->BoxID = id;
        spec->SeasonID = SeasonID;
        spec->BoxTier = tier;
        spec->CostStars = cost;
        spec->RewardObjectIDs = {pack, object};
        spec->RewardObjectCounts = {1, 1};
        spec->PreviewObjectIDs = spec->RewardObjectIDs;
        spec->PreviewObjectCounts = spec->RewardObjectCounts;
        return spec;
    };
    // The packs are those of tiers 1, 3 and 5, written out as ids from `MakePackTypes`.
    return {box(1, Box::EBoxTier::Basic, 100, 400001, 1102102), box(2, Box::EBoxTier::Advanced, 200, 400003, 1102104),
            box(3, Box::EBoxTier::Premium, 400, 400005, 1102106)};
}

}  // namespace

// Tier 0 also yields 0 and not `NoneWeight`, which callers have to read from the field itself.
int LumoraCollectionPackDropRuleSpec::GetPackWeight(int packTier) const {
    switch (packTier) {
        case 1: return Pack1Weight;
        case 2: return Pack2Weight;
        case 3: return Pack3Weight;
        case 4: return Pack4Weight;
        case 5: return Pack5Weight;
        default: return 0;
    }
}

// The members' initializers do the building, so a new list needs a maker, a member here and an
// accessor.
struct LumoraCollectionPreset::Lists {
    SpecList<LumoraCollectionSeasonSpec> seasons = MakeSeasons();
    SpecList<LumoraCollectionAlbumSetSpec> albumSets = MakeAlbumSets();
    SpecList<LumoraCollectionCardSpec> cards = MakeCards();
    SpecList<LumoraCollectionPackTypeSpec> packTypes = MakePackTypes();
    SpecList<LumoraCollectionPackDropRuleSpec> dropRules = MakeDropRules();
    SpecList<LumoraCollectionPackCardWeightSpec> packCardWeights = MakePackCardWeights();
    SpecList<LumoraCollectionStarStoreBoxSpec> starStoreBoxes = MakeStarStoreBoxes();
};

const LumoraCollectionPreset::Lists& LumoraCollectionPreset::Get() {
    // Initialization of a local static runs once even when threads race for it, and later calls
    // only return the reference.
    static const Lists lists;
    return lists;
}

const SpecList<LumoraCollectionSeasonSpec>& LumoraCollectionPreset::SeasonSpecs() {
    return Get().seasons;
}
const SpecList<LumoraCollectionAlbumSetSpec>& LumoraCollectionPreset::AlbumSetSpecs() {
    return Get().albumSets;
}
const SpecList<LumoraCollectionCardSpec>& LumoraCollectionPreset::CardSpecs() {
    return Get().cards;
}
const SpecList<LumoraCollectionPackTypeSpec>& LumoraCollectionPreset::PackTypeSpecs() {
    return Get().packTypes;
}
const SpecList<LumoraCollectionPackDropRuleSpec>& LumoraCollectionPreset::PackDropRuleSpecs() {
    return Get().dropRules;
}
const SpecList<LumoraCollectionPackCardWeightSpec>& LumoraCollectionPreset::PackCardWeightSpecs() {
    return Get().packCardWeights;
}
const SpecList<LumoraCollectionStarStoreBoxSpec>& LumoraCollectionPreset::StarStoreBoxSpecs() {
    return Get().starStoreBoxes;
}
