#pragma once

#include "core/SingletonForGameObject.h"
#include "core/resources/E_Resource.h"

/// Makes the popups, and shows them one at a time.
class PopupManager : public SingletonForGameObject<PopupManager> {
public:
    /// Shows the popup now, or queues it behind those of the same or a higher priority.
    template <typename Popup>
    Handle<Popup> Show(E_Resource /*id*/, int /*priority*/ = 0) {
        return nullptr;  // TODO(ui)
    }
};
