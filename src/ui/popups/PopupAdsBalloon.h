#pragma once

#include "base/Callback.h"
#include "base/Handle.h"

class FloatingObj;

/// Offers a diamond for watching an advertisement, for the balloon that the player tapped.
namespace PopupAdsBalloon {

/// `onRewarded` hears of the balloon once the advertisement has been watched to its end; otherwise the balloon is let
/// drift on.
inline void Open(Handle<FloatingObj> /*balloon*/, Callback<Handle<FloatingObj>> /*onRewarded*/) {}  // TODO(ads)

}  // namespace PopupAdsBalloon
