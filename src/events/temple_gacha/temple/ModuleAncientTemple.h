#pragma once

#include "base/EnumNames.h"
#include "board/engine/CampEngineModule.h"

/// Where temple keys came from.
NAMED_ENUM(AncientTempleAcquisitionSource, mission_island, mail_box, user_issue, free_reward, package_reward, cheat);

/// The ancient temple event.
class ModuleAncientTemple final : public CampEngineModule {
public:
    // TODO(events/temple_gacha)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
