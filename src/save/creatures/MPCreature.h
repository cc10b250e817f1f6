#pragma once

#include <memory>

#include "save/containers/ListContainer.h"
#include "save/creatures/MPRelicData.h"
#include "save/creatures/SCreatureData.h"

/// The main camp's creatures and the player's relics.
struct MPCreature : ListContainer<SCreatureData>, Cloneable<MPCreature> {
    MPCreature();

    void Clear() override;

    void AddRelic(const RelicItemData& data) { RelicData->AddRelic(data); }
    void AddRelic(std::shared_ptr<SRelicData> data) { RelicData->AddRelic(std::move(data)); }
    void RemoveRelic(std::shared_ptr<SRelicData> data) { RelicData->RemoveRelic(std::move(data)); }
    int RelicCount() const { return RelicData->RelicCount(); }

    /// Logs and skips a creature that the design tables lack.
    int CalcCreatureTotalPower() const;

    std::shared_ptr<MPRelicData> RelicData = std::make_shared<MPRelicData>();

    CODEC_FIELDS(Datas, RelicData)
};
