#pragma once

#include "board/objects/consume/signs/ChargeReleaseConsume.h"

/// Releases its items, and then tells of the coming event and is removed.
class EventGuideConsume final : public ChargeReleaseConsume {
protected:
    void EndStep() override { ShowingEventGuidePopup(); }

private:
    void ShowingEventGuidePopup();
};
