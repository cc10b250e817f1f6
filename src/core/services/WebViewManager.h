#pragma once

#include "core/ModuleBase.h"

class WebViewManagerMono : public ModuleMonoBase {};

/// Shows notices and other web pages.
class WebViewManager : public GlobalModuleBase<WebViewManagerMono> {
    // TODO(net)
};
