#pragma once

#include <array>
#include <cstdint>

#include "base/time/DateTime.h"
#include "core/ModuleBase.h"
#include "core/prompts/PromptTypes.h"

class ReviewDelivationManagerMono : public ModuleMonoBase {};

/// Decides when the board may put up the wood sign that asks for a review. A player who says no, or later, is asked
/// again after a wait that grows with each answer, and never after the fifth.
class ReviewDelivationManager : public GlobalModuleBase<ReviewDelivationManagerMono> {
public:
    /// Seconds to wait before asking again, by the number of answers so far.
    static constexpr std::array<std::int32_t, 5> LATER_NEXT_TIME_ARR{0, 259200, 259200, 518400, 1036800};
    static constexpr int MAX_SHOW_COUNT = 5;

    void OnAppStart() override { Initialize(); }

    /// Reads the stored step, answer count and time of the last answer.
    void Initialize();
    /// No answer had been stored when the game started.
    bool IsFirstReviewStep() const;
    bool IsAbleWoodSign() const;
    void SetReviewStep(REVIEW_STEP step);
    void SetState(REVIEW_STEP step);
    void SaveReviewCount();

    int ReviewCount() const { return _reviewCount; }
    REVIEW_STEP Step() const { return _reviewStep; }
    REVIEW_STATE ReviewState() const { return _reviewState; }
    void SetReviewState(REVIEW_STATE state) { _reviewState = state; }

private:
    REVIEW_STATE _reviewState = REVIEW_STATE::NONE;
    DateTime _laterTime;
    std::int64_t _laterTimeData = 0;
    int _reviewCount = 0;
    REVIEW_STEP _reviewStep = REVIEW_STEP::NONE;
};
