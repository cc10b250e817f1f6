#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Handle.h"
#include "core/popups/SystemNoticeType.h"

class Component;

/// The one notice of the system: lost connections, retries, data errors, the store and updates. The newest request
/// wins: it replaces the panel and the close callback of an earlier one.
class SystemNotices {
public:
    virtual ~SystemNotices() = default;

    /// Shows or queues the notice with the type's panel. Gives the notice, or an empty handle when it cannot be made.
    virtual Handle<Component> Open(E_SYSTEMNOTICE_TYPE type, Callback<> closeCallback = {}) = 0;
    /// For `UserDataError`, on a notice that `Open` gave: the reason goes to customer support with the save files.
    /// Throws when the notice is gone, as its empty handle does.
    virtual void SetSubType(const Handle<Component>& notice, E_SYSTEMNOTICE_USERDATAERROR_TYPE subtype,
                            std::string reason) = 0;
    /// Takes down a notice that `Open` gave; throws when it is gone.
    virtual void Hide(const Handle<Component>& notice) = 0;
};
