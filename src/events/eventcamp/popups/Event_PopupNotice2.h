#pragma once

#include "ui/popups/AbstractPopup.h"

/// Tells of the coming event camp.
class Event_PopupNotice2 : public AbstractPopup {
public:
    void RefreshInfo() {}  // TODO(events/eventcamp)
};
