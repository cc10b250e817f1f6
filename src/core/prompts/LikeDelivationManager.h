#pragma once

#include "core/ModuleBase.h"
#include "core/prompts/PromptTypes.h"

class LikeDelivationManagerMono : public ModuleMonoBase {};

/// Decides when to invite the player to the fan page.
class LikeDelivationManager : public GlobalModuleBase<LikeDelivationManagerMono> {
public:
    // TODO(ui)
    bool IsFirstLikeStep() const { return true; }
    LIKE_STATE LikeState() const { return LIKE_STATE::NONE; }
    void SetLikeStep(LIKE_STEP /*step*/) {}

    bool IsAbleWoodSign() const { return false; }
    /// How many times the player has been invited so far.
    int LikeCount() const { return 0; }
};
