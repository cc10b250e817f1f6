/*
 * Counts the time shown and records a press on the close button, leaving it to the code that
 * created the screen to poll both and destroy it.
 */
#include "platform/ads/TestAdvertisement.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"

REGISTER_COMPONENT(TestAdvertisement);

void TestAdvertisement::Configure(const Properties& properties) {
    properties.Read("seconds", _seconds);
}

void TestAdvertisement::Bind() {
    _progress = Require<Slider>("progress");
    Require<Button>("closeAd")->OnClick.Add(this, [this] { _isClosed = true; });
    Require<Button>("picture")->OnClick.Add(this, [this] { OnClicked.Emit(); });
}

void TestAdvertisement::Update() {
    _secondsShown += Time::Delta();
    // The slider gets the share that has passed: 2 of 5 seconds give 0.4.
    _progress->SetValue(_secondsShown / _seconds);
}
