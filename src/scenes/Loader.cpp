/*
 * Sets up the title scene and draws its progress: the backgrounds, the gauge with its label, and
 * the closing fade. The properties give a default background and dated ones, from which one is
 * picked by the UTC clock. Waking puts the loader in its first phase and begins the next one once
 * the loader scene is the active scene.
 */
#include "scenes/Loader.h"

#include "base/Ambient.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "core/SceneLoader.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/SharedValues.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "events/temple_gacha/gacha/GachaEventData.h"
#include "scenes/LoaderCutScene.h"

REGISTER_COMPONENT(Loader);

namespace {

constexpr float GaugeSeconds = 1;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void Loader::Configure(const Properties& properties) {
    properties.Read("defaultBackground", _defaultBackgroundIndex);
    for (const Properties& dated : properties.Children()) {
        // Made before its values are read, so an attribute that is left out keeps its default:
        // index -1, or an empty time.
        LoadingImageEntry& entry = _loadingImageEntries.emplace_back();
        dated.Read("backgroundIndex", entry.backgroundIndex);
        dated.Read("utcStart", entry.utcStart);
        dated.Read("utcEnd", entry.utcEnd);
    }
}

void Loader::Bind() {
    _canvasGroupLoader = Require<FadeGroup>("canvasGroupLoader");
    _backgrounds = Require("backgrounds");
    _gauge = Require<Slider>("gauge");
    _textProgress = Require<Label>("gauge/label");
    _txtGameVersion = Require<Label>("version");
    _textUid = Require<Label>("uid");
    _loaderCutScene = Optional<LoaderCutScene>("cutScene");
    _btnPlay = Require<Button>("btnPlay");
    _btnPlay->OnClick.Add(this, &Loader::OnClickBtnPlay);
}

void Loader::CorvantaAwake() {
    SceneBase::CorvantaAwake();
    FirebaseWrapper::Log("Loader Awaked");
    _gauge->SetValue(0);
    _textProgress->SetText("");
    Utils::uisizedelta = Canvas::ScreenSize();
    _loaderPhase = E_LoaderPhase::AWAKE;

    SceneManager& scenes = World::Current().Scenes();
    if (scenes.Active().Name() == SceneLoader::LOADER) return DoNextPhase();
    scenes.OnActiveChanged.Add(this, [this](Scene&) {
        // Later scene changes reach this listener too. The phase check lets just the first one
        // start the loading, as by then the phase has moved on.
        if (_loaderPhase == E_LoaderPhase::AWAKE) DoNextPhase();
    });
    ChooseBackground();
}

// Takes the first entry whose period holds the present time. The start counts and the end does
// not, so where one period ends at the moment another starts, the second applies. An entry with a
// time that cannot be read is passed over.
void Loader::ChooseBackground() {
    const DateTime now = Ambient<Clock>::Get().UtcNow();
    const auto applying = std::ranges::find_if(_loadingImageEntries, [&](const LoadingImageEntry& entry) {
        const auto start = DateTime::TryParse(entry.utcStart);
        const auto end = DateTime::TryParse(entry.utcEnd);
        return start && end && *start <= now && now < *end;
    });
    const bool isDated = applying != _loadingImageEntries.end() && applying->backgroundIndex >= 0;
    // An index that matches no child, such as the initial -1, switches every background off.
    const int index = isDated ? applying->backgroundIndex : _defaultBackgroundIndex;
    for (int i = 0; i < _backgrounds->ChildCount(); ++i) _backgrounds->Child(i).SetActive(i == index);
}

void Loader::SetTitleBackground() {
    if (GachaHalloweenData::IsInIconPeriod(Ambient<Clock>::Get().UtcNow())) _backgrounds->Child(0).SetActive(true);
}

// Takes 0 to 100, while the slider runs from 0 to 1: 45 moves it to 0.45. The old tween is stopped
// first, or two would pull at the same slider, and the new one starts from the value now shown, so
// the gauge does not jump.
void Loader::SetGauge(float percentage) {
    _gaugePercentage = percentage;
    _gaugeTween.Kill();
    _gaugeTween = Tweens::Value(this, _gauge->Value(), percentage / 100, GaugeSeconds, [this](float fill) {
        _gauge->SetValue(fill);
        _textProgress->SetText(Text::ToString(fill, "P2"));
    });
}

Routine Loader::FadeOut() {
    co_await Tweens::Fade(*_canvasGroupLoader, 0, FadeSeconds);
    // Comes last, after the fade has ended, because it takes away the scene that this object
    // belongs to.
    World::Current().Scenes().Unload(SceneLoader::LOADER);
}
