#pragma once

// The digits of an id tell what it names (C chain, L level, E event, S string, Q quest):
//
//     object          1CCCCLL        event chain     EEECCC
//     creature        2CCCCLL        event string    EEESSSSSS
//     event object    3EEECCCLL      event quest     EEEQQQQQ
//
// Splitting never fails. The event forms give zeros for an id too short to belong to an event.

namespace Utils {

struct ChainAndLevel {
    int chainID = 0;
    int level = 0;
};

struct PrefixAndLength {
    int prefix = 0;
    int length = 0;
};

/// An event, and the number of something within it.
struct EventScopedID {
    int eventID = 0;
    int localID = 0;
};

struct EventObjectID {
    int eventID = 0;
    int eventChainID = 0;
    /// The chain within the event, and the level.
    int eventObjectID = 0;
};

int MakeObjectID(int chainID, int level, bool isMainCamp = true);
int MakeCreatureID(int chainID, int level);
int MakeEventChainID(EventScopedID id);
int MakeEventObjectID(EventScopedID id);
int MakeEventStringID(EventScopedID id);

ChainAndLevel ParseObjectID(int objectID);
int GetObjectLevel(int objectID);
/// The place value of the leading digit.
int ParseIDLength(int objectID);
PrefixAndLength ParsePrefixAndLength(int objectID);

EventScopedID ParseEventChainID(int chainID);
EventObjectID ParseEventObjectID(int objectID);
EventScopedID ParseEventObjectHolderID(int objectID);
EventScopedID ParseEventStringID(int stringID);
EventScopedID ParseEventQuestID(int questID);
int ParseEventQuestTargetID(int targetID);

/// An object of any camp, as opposed to a creature or a card pack.
bool IsObjectID(int id);
bool IsCardPackID(int id);
bool IsMysteriousSeal(int id);
bool IsBubbleTypeFloating(int type);

}  // namespace Utils
