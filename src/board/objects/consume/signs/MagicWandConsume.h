#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Opens the shop at the eggs that it can buy. The shop uses it up; a tap does not.
class MagicWandConsume final : public ConsumeBehaviour {
public:
    void OnConsume(Callback<bool> onFinished) override;
};
