#pragma once

#include <memory>
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// The one way into the cross-promotion client. The first `Initialize` builds the client for the rest of the process;
/// results arrive through `CrossPromotionCallbacks`. Before that every query answers false and every command does
/// nothing.
class CrossPromotionSdk {
public:
    /// Later calls only restart the session; their arguments are not used. Without user information a fresh random
    /// id stands for the user.
    static void Initialize(const std::string& adKey, bool debugMode,
                           std::shared_ptr<IUserInformation> userInformation = nullptr);
    static bool IsInitialized();
    static void Load(AdType adType);
    static bool IsLoaded(AdType adType);
    /// Before the session succeeded there are no ratios, and the placement falls back.
    static void Show(AdType adType);
    static bool IsShowing(AdType adType);
    static void Close(AdType adType);
    static void OpenDebugger(const std::string& devKey, const std::string& liveKey);

    /// In UI units: 728 x 90 on a tablet, else 320 x 50.
    static Vec2 GetBannerSize();
    /// Opaque black before `Initialize`.
    static Color GetBannerBackgroundColor();
    /// Ignored before `Initialize`, when there is nothing to hold it.
    static void SetBannerBackgroundColor(Color color);

    /// Forgets the client and destroys its views; the next `Initialize` builds a new one.
    static void Release();

private:
    static inline std::shared_ptr<ICrossPromotionController> _crossPromotionController;
    static inline std::shared_ptr<ICrossPromotionDataController> _crossPromotionDataController;
    static inline std::shared_ptr<void> _graph;
};

}  // namespace Velmora::CrossPromotion
