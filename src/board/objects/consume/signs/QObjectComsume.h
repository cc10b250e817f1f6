#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Shows the next picture of the creature camp's tutorial, round and round. It is never used up.
class QObjectComsume final : public ConsumeBehaviour {
public:
    static constexpr int STEP_MIN = 1;
    static constexpr int STEP_MAX = 6;

    void OnConsume(Callback<bool> onFinished) override;

private:
    int _step = 0;
};
