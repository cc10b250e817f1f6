#pragma once

#include "platform_sdk/ads/AdScenario.h"

/// Tells the player that no advertisement could be shown, and why.
namespace PopupAdsFail {

inline void Open(E_ADMobFailureCause /*cause*/) {}  // TODO(ui/popups)

}  // namespace PopupAdsFail
