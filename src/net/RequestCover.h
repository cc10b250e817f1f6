#pragma once

#include "base/Handle.h"
#include "net/NetworkManager.h"

class Component;

/// Covers the screen while a request that asks for it waits, so that nothing is touched before its answer; the
/// waiting icon comes up only after a delay.
class RequestCover {
public:
    virtual ~RequestCover() = default;

    /// Puts the cover up for the request; gives the cover, to be handed back to `Hide`.
    virtual Handle<Component> Show(NetworkManager::E_Network request, float iconDelaySeconds) = 0;
    /// Lets the request's hold on a living cover go.
    virtual void Hide(const Handle<Component>& cover, NetworkManager::E_Network request) = 0;
};
