#pragma once

#include <string>
#include <vector>

#include "data/specs/SpecTable.h"
#include "data/specs/seasons/LumoraCollectionSpecs.h"

/// One set of nine cards in a season's album.
struct LumoraCollectionAlbumSetSpec {
    static constexpr int CARDS_PER_SET = 9;

    int AlbumSetID = 0;
    int SeasonID = 0;
    /// From 1, in the album's order.
    int SetIndex = 0;
    int SetNameStringKey = 0;
    std::string BackgroundImageAsset;
    /// The creature on the set's cover, and the object shown as its prize.
    int FeaturedCreatureID = 0;
    int CompletionRevealObject = 0;
    std::vector<int> CompletionRewardObjectIDs;
    /// Parallel to the ids; a missing count is 1.
    std::vector<int> CompletionRewardCounts;
};

struct LumoraCollectionCardSpec {
    int CardID = 0;
    int SeasonID = 0;
    int AlbumSetID = 0;
    /// 1 to 9 within the set.
    int CardIndex = 0;
    int CardNameStringKey = 0;
    /// Drawn in the card's second look.
    bool IsSpecialCard = false;
    std::string ImageAsset;
    /// 1 to 5.
    int Rarity = 0;
    /// What a repeat draw of the card earns.
    int DuplicateStarAmount = 0;
};

/// A kind of card pack; what it holds comes from its slot rows.
struct LumoraCollectionPackTypeSpec {
    int CardPackID = 0;
    int PackTier = 0;
    int TotalCardsToShow = 0;
    int GuaranteeMinRarity = 0;
    std::string ImageAsset;
};

/// The chances that a merge of objects of one level drops a pack of each tier.
struct LumoraCollectionPackDropRuleSpec {
    int SeasonID = 0;
    int ObjectLevel = 0;
    int NoneWeight = 0;
    int Pack1Weight = 0;
    int Pack2Weight = 0;
    int Pack3Weight = 0;
    int Pack4Weight = 0;
    int Pack5Weight = 0;

    /// 0 for a tier outside 1 to 5.
    int GetPackWeight(int packTier) const;
};

/// A row of a pack's slots: a guaranteed card of one rarity, or one of the rarities that its random slots draw from.
struct LumoraCollectionPackCardWeightSpec {
    static constexpr int GuaranteedSlot = 1;
    static constexpr int RandomSlot = 2;

    int CardPackID = 0;
    int SlotType = 0;
    int SlotCount = 0;
    int Rarity = 0;
    int Weight = 0;
};

/// The card collection's design, built into the game: made once, on first use, and never changed.
class LumoraCollectionPreset {
public:
    static const SpecList<LumoraCollectionSeasonSpec>& SeasonSpecs();
    static const SpecList<LumoraCollectionAlbumSetSpec>& AlbumSetSpecs();
    static const SpecList<LumoraCollectionCardSpec>& CardSpecs();
    static const SpecList<LumoraCollectionPackTypeSpec>& PackTypeSpecs();
    static const SpecList<LumoraCollectionPackDropRuleSpec>& PackDropRuleSpecs();
    static const SpecList<LumoraCollectionPackCardWeightSpec>& PackCardWeightSpecs();
    static const SpecList<LumoraCollectionStarStoreBoxSpec>& StarStoreBoxSpecs();

private:
    struct Lists;
    static const Lists& Get();
};
