/*
 * Imitates an advertising network by running each load and each showing as a routine that emits
 * the signals of `AdMediation`. Both routines wait a frame first, so the answer comes after the
 * call that asked for it. `_isLoaded` links them: `Load` sets it and `ShowRewarded` clears it, so
 * another showing needs another load to be reported as ready.
 */
#include "platform/ads/StandInAdMediation.h"

#include "base/Guard.h"
#include "base/Log.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "platform/ads/TestAdvertisement.h"

namespace {

AdInfo TestAd() {
    return {.networkName = "Test"};
}

}  // namespace

void StandInAdMediation::ShowMediationDebugger() {
    Log::Info("Advertisements: one network, \"Test\", which plays the template TestAdvertisement; {}; failing: {}",
              _isLoaded ? "a rewarded advertisement is loaded" : "nothing is loaded", _failure);
}

void StandInAdMediation::LoadRewarded(std::string_view) {
    if (_isVerbose) Log::Info("Advertisements: loading a rewarded advertisement");
    StartRoutine(this, Load());
}

void StandInAdMediation::ShowRewarded(std::string_view) {
    _isLoaded = false;
    StartRoutine(this, Show());
}

Routine StandInAdMediation::Load() {
    co_await NextFrame();
    // The flag changes before the signal, so a listener that asks `IsRewardedReady` gets the new
    // state. A failed load also clears what an earlier one left.
    _isLoaded = _failure != AdFailure::Load;
    if (_isLoaded) {
        OnLoaded.Emit(TestAd());
    } else {
        OnLoadFailed.Emit({"NoFill", "There is no advertisement to show", "The stand-in was told to fail"});
    }
}

Routine StandInAdMediation::Show() {
    co_await NextFrame();
    if (_failure == AdFailure::Display) {
        OnDisplayFailed.Emit({"AdDisplayFailed", "The advertisement did not start", "The stand-in was told to fail"});
        co_return;
    }

    const Handle<TestAdvertisement> screen = Template::Get("TestAdvertisement").Instantiate<TestAdvertisement>();
    World::Current().Scenes().KeepAcrossLoads(screen->Object());
    screen->OnClicked.Add(this, [this] { OnClicked.Emit(TestAd()); });

    // Whatever a listener does, the screen must go away again.
    const auto notify = [](const Signal<const AdInfo&>& signal) {
        Guard("an advertisement", [&] { signal.Emit(TestAd()); });
    };
    notify(OnDisplayed);
    notify(OnRevenuePaid);
    // Either end is enough: with a length of 5 seconds, closing at 3 brings no reward, while
    // reaching 5 earns it and takes the screen away without a click.
    co_await Until([screen] { return screen->IsWatched() || screen->IsClosed(); });
    if (screen->IsWatched()) notify(OnRewardReceived);
    screen->Object().Destroy();
    notify(OnHidden);
}
