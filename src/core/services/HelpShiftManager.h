#pragma once

#include "core/ModuleBase.h"

class HelpShiftManagerMono : public ModuleMonoBase {};

/// The place of the support service among the managers. Support is reached by a link, so there is nothing to run.
class HelpShiftManager : public ModuleBase {
public:
    using Host = HelpShiftManagerMono;

    void OnAppAwake() override {}
    void OnAppDestroy() override {}
};
