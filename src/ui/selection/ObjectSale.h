#pragma once

#include <string>

#include "data/specs/objects/ObjectKinds.h"

class CampObjectBase;

/// What selling or throwing away a board object offers and pays. The selected-object bar and the creature camp's
/// panel share these rules.
namespace ObjectSale {

/// The facts about an object and the player on which the offer rests.
struct Facts {
    /// The design price: positive sells, 0 throws away, negative keeps.
    int price = 0;
    bool isEventCamp = false;
    bool isMysteriousSeal = false;
    bool isFallbackSkin = false;
    bool isCreatureHouse = false;
    /// The houses on the camp, the object among them.
    int houseCount = 0;
    eConsumeType consumeType = eConsumeType::NONE;
    bool isLocked = false;
    /// A community reward chest older than two days.
    bool isOldCommunityChest = false;
    bool isArea1Unlocked = false;
    int missionLevel = 0;
};

struct Offer {
    /// What the price label shows.
    int price = 0;
    bool sell = false;
    bool trash = false;
    /// The row's input blocker: shown when either would be, ignoring the mission level.
    bool backdrop = false;
};

Offer OfferFor(const Facts& facts);
Facts FactsOf(const CampObjectBase& object);

/// The coins that a sale pays: one for an object drawn with the stand-in skin, else its price.
int SaleCoins(const CampObjectBase& object);

/// The object's id, chain and chain name for the sale's report; a seal reports what it holds. False, with a log for
/// a missing design record, when there is nothing to report.
bool GetObjectInfo(const CampObjectBase& object, int& objectID, int& chainID, std::string& chainName);

}  // namespace ObjectSale
