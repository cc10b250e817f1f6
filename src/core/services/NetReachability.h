#pragma once

#include "core/ServiceSlot.h"

/// Whether the internet can be reached at all, for the services that open pages of it.
class NetReachability {
public:
    /// True until a connection has been seen, and again once it is lost.
    virtual bool IsNetOffline() const = 0;
    /// The internet has been found to be really reachable.
    virtual bool IsNetVerified() const = 0;

protected:
    ~NetReachability() = default;
};
