#pragma once

#include "board/objects/consume/signs/ChargeReleaseConsume.h"

/// Releases its items, and then offers the event's fever time; it stays until the offer is taken.
class EventFeverTimeConsume final : public ChargeReleaseConsume {
protected:
    void EndStep() override { ShowPopupFeverTime(); }

private:
    void ShowPopupFeverTime();
    void onCallbackSuccess();
};
