/*
 * Builds and splits ids by decimal arithmetic: the low digits number a thing within its block, and
 * the digits above name the chain or event. The Make and Parse functions share the block sizes
 * below, so a changed size affects both directions. Parts are not checked for range when an id is
 * built: a level of 100 would carry into the chain's digits.
 */
#include "core/utils/Ids.h"

#include <algorithm>
#include <array>

#include "core/config/GameConst.h"

namespace {

constexpr int LevelsPerChain = 100;
constexpr int ChainsPerEvent = 1'000;
constexpr int ObjectsPerEvent = ChainsPerEvent * LevelsPerChain;
constexpr int StringsPerEvent = 1'000'000;
constexpr int QuestsPerEvent = 100'000;
// The smallest number of six digits: with three of them for the chain, only events from 100 up are
// split off.
constexpr int FirstEventChain = 100'000;
constexpr int FirstEventObject = 100'000'000;

constexpr int FirstCardPack = 400'001;
constexpr int LastCardPack = 400'005;

constexpr std::array Seals{GameConst::MYSTERIOUS_SEAL_LV1_OBJ_ID, GameConst::MYSTERIOUS_SEAL_LV2_OBJ_ID,
                           GameConst::MYSTERIOUS_SEAL_LV3_OBJ_ID, GameConst::MYSTERIOUS_SEAL_LV4_OBJ_ID};
constexpr std::array Bubbles{1900101, 1900201, 1900701, 1900801, 1900901, 1903101, 1904101};

Utils::EventScopedID SplitByEvent(int id, int idsPerEvent) {
    // Below one full block there is no event, and the local number is dropped too: quest 512 gives
    // {0, 0}, not {0, 512}.
    if (id < idsPerEvent) return {};
    return {id / idsPerEvent, id % idsPerEvent};
}

}  // namespace

int Utils::MakeObjectID(int chainID, int level, bool isMainCamp) {
    const int prefix = isMainCamp ? GameConst::MAIN_CAMP_OBJECT_ID_PREFIX : GameConst::EVENT_CAMP_OBJECT_ID_PREFIX;
    return prefix + chainID * LevelsPerChain + level;
}

int Utils::MakeCreatureID(int chainID, int level) {
    return GameConst::MAIN_CAMP_CREATURE_ID_PREFIX + chainID * LevelsPerChain + level;
}

int Utils::MakeEventChainID(EventScopedID id) {
    return id.eventID * ChainsPerEvent + id.localID;
}

// Here `localID` holds chain and level together: chain 7 at level 2 is 702.
int Utils::MakeEventObjectID(EventScopedID id) {
    return GameConst::EVENT_CAMP_OBJECT_ID_PREFIX + id.eventID * ObjectsPerEvent + id.localID;
}

int Utils::MakeEventStringID(EventScopedID id) {
    return id.eventID * StringsPerEvent + id.localID;
}

Utils::ChainAndLevel Utils::ParseObjectID(int objectID) {
    // The remainder strips the leading digit first: 1001203 % 1000000 is 1203, which gives chain
    // 12 and level 3.
    return {objectID % ParseIDLength(objectID) / LevelsPerChain, GetObjectLevel(objectID)};
}

int Utils::GetObjectLevel(int objectID) {
    return objectID % LevelsPerChain;
}

int Utils::ParseIDLength(int objectID) {
    // `place` grows only while the quotient has two digits or more, so it never passes the id and
    // cannot overflow. Zero and negative ids leave it at 1, so the remainder by it is safe to
    // take.
    int place = 1;
    while (objectID / place >= 10) place *= 10;
    return place;
}

Utils::PrefixAndLength Utils::ParsePrefixAndLength(int objectID) {
    PrefixAndLength result{objectID, 1};
    // 1001203 ends as prefix 1 and length 7. An id below 10 is its own prefix, with length 1.
    for (; result.prefix >= 10; result.prefix /= 10) ++result.length;
    return result;
}

Utils::EventScopedID Utils::ParseEventChainID(int chainID) {
    // This bound is stricter than the one in `SplitByEvent`, which would read the ordinary chain
    // 5012 as event 5, chain 12.
    return chainID < FirstEventChain ? EventScopedID{} : SplitByEvent(chainID, ChainsPerEvent);
}

Utils::EventObjectID Utils::ParseEventObjectID(int objectID) {
    const auto [eventID, localID] = ParseEventObjectHolderID(objectID);
    return {eventID, localID / LevelsPerChain, localID};
}

Utils::EventScopedID Utils::ParseEventObjectHolderID(int objectID) {
    if (objectID < FirstEventObject) return {};
    // 312300702 loses its leading 3 and gives event 123 and local number 702, from which
    // `ParseEventObjectID` takes chain 7.
    return {objectID % FirstEventObject / ObjectsPerEvent, objectID % ObjectsPerEvent};
}

Utils::EventScopedID Utils::ParseEventStringID(int stringID) {
    return SplitByEvent(stringID, StringsPerEvent);
}

Utils::EventScopedID Utils::ParseEventQuestID(int questID) {
    return SplitByEvent(questID, QuestsPerEvent);
}

int Utils::ParseEventQuestTargetID(int targetID) {
    // Targets use the block size of chains: 123045 gives 45.
    return SplitByEvent(targetID, ChainsPerEvent).localID;
}

bool Utils::IsObjectID(int id) {
    const auto [prefix, length] = ParsePrefixAndLength(id);
    // For an event object the length alone decides. In the main camp the prefix must match as
    // well, since creature ids are as long as object ids.
    return length == GameConst::EVENT_CAMP_ID_LENGTH ||
           (length == GameConst::MAIN_CAMP_ID_LENGTH && prefix == GameConst::OBJECT_ID_PREFIX);
}

bool Utils::IsCardPackID(int id) {
    return id >= FirstCardPack && id <= LastCardPack;
}

bool Utils::IsMysteriousSeal(int id) {
    return std::ranges::count(Seals, id) > 0;
}

bool Utils::IsBubbleTypeFloating(int type) {
    return std::ranges::count(Bubbles, type) > 0;
}
