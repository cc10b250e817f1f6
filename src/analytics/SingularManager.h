#pragma once

#include "base/EnumNames.h"
#include "core/ModuleBase.h"

/// The events that the attribution service hears of.
NAMED_ENUM(eSingularEventType, Singular_AD_Wakeup = 2);

class SingularManagerMono : public ModuleMonoBase {};

/// Starts the attribution service and reports to it.
class SingularManager : public GlobalModuleBase<SingularManagerMono> {
public:
    void SendSingularEvent(eSingularEventType /*type*/) {}  // TODO(analytics)
};
