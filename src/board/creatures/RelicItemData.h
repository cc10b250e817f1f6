#pragma once

/// A relic, and the creature chain that it is made for.
struct RelicItemData {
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
