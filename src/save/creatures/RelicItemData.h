#pragma once

#include <map>

/// A relic, and the creature chain that it is made for.
struct RelicItemData {
    /// Also the condition of the relic's speech bubble.
    int Index = 0;
    int ChainID = 0;
    /// The relic's id.
    int ObjectID = 0;
    int TargetChainID = 0;
    int TargetCreatureEggID = 0;
    int EquippedSpeechID = 0;
    int NameKey = 0;
    int DescriptionKey = 0;
};

/// The relics there are, one for each of six creature chains. They are part of the game, not of its design data.
struct RelicData {
    RelicData();

    /// By relic id, which also keeps them in the order of their index.
    std::map<int, RelicItemData> RelicDict;
};
