#pragma once

#include "platform_sdk/registry/ManagerSystemComponent.h"

/// Declares the platform's services, and keeps them and its object through every scene load. The one that a restart
/// brings along finds them there, and destroys its own object.
class PersistentManager final : public Velmora::ManagerSystemComponent {
    void Awake() override;
    void DeclareManagers() override;
    /// The platform's analytics client, over the shipped resources, the routine runner and the user information.
    void CreateAnalyticsManager();

    static inline Handle<PersistentManager> _instance;
};
