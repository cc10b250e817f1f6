#pragma once

#include <typeinfo>

#include "base/Handle.h"
#include "core/ServiceSlot.h"

/// Whether the internet can be reached at all, for the services that open pages of it.
class NetReachability {
public:
    /// True until a connection has been seen, and again once it is lost.
    virtual bool IsNetOffline() const = 0;

protected:
    ~NetReachability() = default;
};

/// The watcher that serves; throws `EmptyHandleError` while none does.
inline const NetReachability& TheNetReachability() {
    const NetReachability* watcher = ServiceSlot<NetReachability>::Get();
    if (!watcher) throw EmptyHandleError(typeid(NetReachability));
    return *watcher;
}
