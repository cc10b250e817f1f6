/*
 * Gives the client one program-wide set of events and an adapter that returns those same events
 * through the virtual `ICrossPromotionInternalCallbacks`. `CrossPromotionSdk::Initialize` puts the
 * adapter into the container, the controllers fetch an event from it and emit, and whoever listens
 * on the static signal hears it. As the controllers know only the interface, another
 * implementation can send their events elsewhere without a change to them.
 */
#pragma once

#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Every result of the cross-promotion client reaches the caller here. Subscribe before
/// `CrossPromotionSdk::Initialize`; an event without listeners is simply not heard.
struct CrossPromotionCallbacks {
    // Emitted once the ratios are stored, so a listener may call `Show` from here and get a real
    // roll.
    static inline Signal<> OnInitializedEvent;
    static inline Signal<const ErrorInfo&> OnInitializeFailedEvent;
    // Also emitted when `Load` finds the ad already loaded, and when a refresh fetches one, so a
    // listener can hear it without having asked and more than once for the same ad.
    static inline Signal<const AdInfo&> OnBannerLoadedEvent;
    static inline Signal<const AdErrorInfo&> OnBannerLoadFailedEvent;
    static inline Signal<const AdInfo&> OnBannerDisplayFinishedEvent;
    static inline Signal<const AdInfo&> OnBannerDisplayClosedEvent;
    // Carries no ad, because a show can fall back when none is loaded: a lost roll, a missing
    // resource, missing views or a refusal by the view all end here.
    static inline Signal<> OnBannerFallbackEvent;
    static inline Signal<const AdInfo&> OnInterstitialLoadedEvent;
    static inline Signal<const AdErrorInfo&> OnInterstitialLoadFailedEvent;
    static inline Signal<const AdInfo&> OnInterstitialDisplayFinishedEvent;
    // By the time this is emitted the closed ad is already forgotten and its resource removed; the
    // request for the next one follows after the listeners return.
    static inline Signal<const AdInfo&> OnInterstitialDisplayClosedEvent;
    static inline Signal<> OnInterstitialFallbackEvent;
    static inline Signal<const AdInfo&> OnRewardLoadedEvent;
    static inline Signal<const AdErrorInfo&> OnRewardLoadFailedEvent;
    static inline Signal<const AdInfo&> OnRewardDisplayFinishedEvent;
    static inline Signal<const AdInfo&> OnRewardDisplayClosedEvent;
    static inline Signal<> OnRewardFallbackEvent;
};

/// The controllers' way to the static events above.
class CrossPromotionInternalCallbacks : public ICrossPromotionInternalCallbacks {
public:
    using C = CrossPromotionCallbacks;

    // The references lead to static signals, so they do not depend on the adapter's lifetime, and
    // every adapter instance shares the same listeners.
    const Signal<>& OnInitializedEvent() const override { return C::OnInitializedEvent; }
    const Signal<const ErrorInfo&>& OnInitializeFailedEvent() const override { return C::OnInitializeFailedEvent; }
    const Signal<const AdInfo&>& OnBannerLoadedEvent() const override { return C::OnBannerLoadedEvent; }
    const Signal<const AdErrorInfo&>& OnBannerLoadFailedEvent() const override { return C::OnBannerLoadFailedEvent; }
    const Signal<const AdInfo&>& OnBannerDisplayFinishedEvent() const override {
        return C::OnBannerDisplayFinishedEvent;
    }
    const Signal<const AdInfo&>& OnBannerDisplayClosedEvent() const override { return C::OnBannerDisplayClosedEvent; }
    const Signal<>& OnBannerFallbackEvent() const override { return C::OnBannerFallbackEvent; }
    const Signal<const AdInfo&>& OnInterstitialLoadedEvent() const override { return C::OnInterstitialLoadedEvent; }
    const Signal<const AdErrorInfo&>& OnInterstitialLoadFailedEvent() const override {
        return C::OnInterstitialLoadFailedEvent;
    }
    const Signal<const AdInfo&>& OnInterstitialDisplayFinishedEvent() const override {
        return C::OnInterstitialDisplayFinishedEvent;
    }
    const Signal<const AdInfo&>& OnInterstitialDisplayClosedEvent() const override {
        return C::OnInterstitialDisplayClosedEvent;
    }
    const Signal<>& OnInterstitialFallbackEvent() const override { return C::OnInterstitialFallbackEvent; }
    const Signal<const AdInfo&>& OnRewardLoadedEvent() const override { return C::OnRewardLoadedEvent; }
    const Signal<const AdErrorInfo&>& OnRewardLoadFailedEvent() const override { return C::OnRewardLoadFailedEvent; }
    const Signal<const AdInfo&>& OnRewardDisplayFinishedEvent() const override {
        return C::OnRewardDisplayFinishedEvent;
    }
    const Signal<const AdInfo&>& OnRewardDisplayClosedEvent() const override { return C::OnRewardDisplayClosedEvent; }
    const Signal<>& OnRewardFallbackEvent() const override { return C::OnRewardFallbackEvent; }
};

}  // namespace Velmora::CrossPromotion
