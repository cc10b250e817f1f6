#pragma once

#include "core/ModuleBase.h"
#include "core/prompts/PromptTypes.h"

class ReviewDelivationManagerMono : public ModuleMonoBase {};

/// Decides when to ask the player for a review.
class ReviewDelivationManager : public GlobalModuleBase<ReviewDelivationManagerMono> {
public:
    // TODO(ui)

    bool IsAbleWoodSign() const { return false; }
    /// How many times the player has been asked so far.
    int ReviewCount() const { return 0; }
    bool IsFirstReviewStep() const { return true; }
    REVIEW_STATE ReviewState() const { return REVIEW_STATE::NONE; }
    void SetReviewStep(REVIEW_STEP /*step*/) {}
};
