#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "save/containers/ContainerBase.h"

struct UserExperienceDataContainer;

/// Bits; an entry may hold both.
enum class EUserObjectExperience { NONE = 0, DISCOVERED = 1, CHAINBOOK_UNLOCKED = 2 };

/// Which objects and creatures the player has discovered, and which they have looked up in the chain book.
struct MPUserExperienceData : ContainerBase, Cloneable<MPUserExperienceData> {
    MPUserExperienceData();

    void Clear() override { dictListObjectExp.clear(); }
    void CopyOldToNew(const UserExperienceDataContainer& old);

    bool IsAlreadyDiscoverd(int objectID) const;
    bool IsChainInfoUnlocked(int objectID) const;
    /// True when the discovery is new. At mission level 1 nothing is discovered.
    bool AddNewDiscovered(int objectID);
    void UnlockChainInfo(int objectID);
    /// What is discovered but not yet looked up.
    std::vector<int> GetDiscoveryAlertList() const;
    /// Forgets both facts.
    void RemoveDiscovered(int objectID) { dictListObjectExp.erase(objectID); }
    /// Forgets the current event's objects, so that every run discovers them anew.
    void ResetEventDiscovers();

    OrderedMap<int, EUserObjectExperience> dictListObjectExp;

    CODEC_FIELDS(dictListObjectExp)
};
