#pragma once

#include "board/objects/consume/signs/ChargeReleaseConsume.h"

/// Releases its items, and then shows its message and is removed.
class WoodSignConsume final : public ChargeReleaseConsume {
protected:
    void EndStep() override;
};
