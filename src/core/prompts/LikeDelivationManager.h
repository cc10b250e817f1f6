/*
 * Holds the player's step, last answer and number of postponements for the fan page prompt.
 * Initialize fills the fields from storage when the app starts, and SetLikeStep then moves them
 * on.
 */
#pragma once

#include <array>
#include <cstdint>

#include "base/time/DateTime.h"
#include "core/ModuleBase.h"
#include "core/prompts/PromptTypes.h"

class LikeDelivationManagerMono : public ModuleMonoBase {};

/// Remembers how the player answered the invitation to the fan page. The board's sign for it is switched off.
class LikeDelivationManager : public GlobalModuleBase<LikeDelivationManagerMono> {
public:
    static constexpr std::array<std::int32_t, 5> LATER_NEXT_TIME_ARR{0, 259200, 259200, 518400, 1036800};
    static constexpr int MAX_SHOW_COUNT = 5;

    void OnAppStart() override { Initialize(); }

    void Initialize();
    bool IsFirstLikeStep() const;
    bool IsAbleWoodSign() const { return false; }
    // The entry for a new step: it stores the step, and the time for LATER, then calls SetState.
    // SetState alone changes neither.
    void SetLikeStep(LIKE_STEP step);
    void SetState(LIKE_STEP step);
    void SaveLikeCount();

    int LikeCount() const { return _likeCount; }
    LIKE_STEP Step() const { return _likeStep; }
    LIKE_STATE LikeState() const { return _likeState; }

private:
    LIKE_STATE _likeState = LIKE_STATE::NONE;
    DateTime _laterTime;
    // Ticks as Initialize read them; 0 means that no LATER had been stored.
    std::int64_t _laterTimeData = 0;
    int _likeCount = 0;
    LIKE_STEP _likeStep = LIKE_STEP::NONE;
};
