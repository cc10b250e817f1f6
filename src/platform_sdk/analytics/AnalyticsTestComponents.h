#pragma once

#include "platform_sdk/registry/ManagerSystemComponent.h"
#include "platform_sdk/util/CoroutineManager.h"

namespace Velmora::Analytics {

class IVelmoraAnalyticsManager;

/// The services of the analytics client's test scene: the client itself, over the shipped resources, its backup file,
/// the scene's routine runner and a test user. Its object lasts through scene loads.
class AnalyticsTestPersistentManagerComponent final : public ManagerSystemComponent {
public:
    /// Without a runner of the scene's, the one that lasts through loads.
    explicit AnalyticsTestPersistentManagerComponent(Handle<CoroutineManager> coroutineManager = {});

private:
    void Awake() override;
    void DeclareManagers() override;

    Handle<CoroutineManager> _coroutineManager;
};

/// Sends three sample events through the analytics client, a second or so apart, when asked.
class VelmoraAnalyticsTest final : public Component {
public:
    /// Each call starts another round beside any that runs, and starts the client's session again.
    void StartTest();

private:
    Routine SendTestCoroutine();

    IVelmoraAnalyticsManager* _analyticsManager = nullptr;
};

}  // namespace Velmora::Analytics
