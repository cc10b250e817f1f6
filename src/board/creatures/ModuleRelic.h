#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/board/CampEngineModule.h"
#include "save/creatures/RelicItemData.h"

struct MPRelicData;
struct SpeechBubbleBehaviour;

/// The relics that creatures wear. Relics are won, never stand on the board, and change nothing but a creature's
/// look: each creature chain may wear one, and a creature of that chain announces a newly equipped one once.
class ModuleRelic final : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override;
    void Release() override {}
    void Destroy() override {}

    bool HasRelicOnCreature(int creatureChainID) const;
    /// Null when there is no such relic.
    const RelicItemData* GetRelicData(int objectId) const;
    /// Owned, and the chain's relics have not been looked at yet.
    bool IsNewRelic(int creatureChainID) const;
    /// Owned or not.
    int GetCreatureRelicCount(int chainID) const;
    /// Null when the chain has none.
    const std::vector<int>* GetRelicList(int creatureChainID) const;
    bool IsEquipped(int relicID) const;
    /// Also gives the relic, or 0.
    bool IsEquippedOnCreature(int creatureChainID, int& relicID) const;

    /// A relic already owned stays as it is; either way the player is shown where to find it.
    void AddRelic(int relicId);
    void EquipRelic(int relicId);
    void UnequipRelic(int relicId);
    /// The chain's relics count as seen.
    void ShowRelicInfo(int chainID);

private:
    void CheckSpeechBubble(const SpeechBubbleBehaviour& bubble);
    void WithdrawSpeechBubble(int index);
    static void ShowOnAwakeCreatures(int chainID, int relicId);

    /// The indexes whose announcement waits to be said.
    std::set<int> _relicSpeechBubble;
    std::unique_ptr<RelicData> _relicData;
    std::map<int, std::vector<int>> _relicsByCreature;
    std::shared_ptr<MPRelicData> _userRelicData;
};
