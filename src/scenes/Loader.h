#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "core/SceneBase.h"
#include "engine/tweens/Tween.h"

class Button;
class FadeGroup;
class Label;
class LoaderCutScene;
class Slider;

/// The controller of the title scene. It brings the game's services up, phase by phase, and then enters the lobby.
/// No failure of the network or the server stops it; only a forced update does.
///
/// Properties: `defaultBackground`, and `<dated backgroundIndex utcStart utcEnd/>` for each seasonal background.
class Loader : public SceneBase<Loader> {
public:
    NAMED_ENUM(E_LoaderPhase, NONE, AWAKE, INIT_SCENE, FB_INIT, CHECK_NET_STATUS, CHECK_AUTH, INIT_APPEVT, LOAD_DATA,
               INIT_SDK, CHECK_DOWNLOAD_RESOURCES, END_OF_PHASE);

    E_LoaderPhase Phase() const { return _loaderPhase; }

    /// Enters the game.
    void OnClickBtnPlay();
    /// From now on the save is read from the new files only; but not while saving is suspended, since then the old
    /// files could not be read and are to be tried again at the next start.
    static void MarkNewRepository();
    /// Shows the first background while the Halloween gacha is announced.
    void SetTitleBackground();
    /// The table that the saved winter event was played with, when the design data no longer fits it; else empty.
    static std::string IsPrevWinterEventPlay();

private:
    /// A background for a period of the year.
    struct LoadingImageEntry {
        int backgroundIndex = -1;
        std::string utcStart;
        std::string utcEnd;
    };

    void Configure(const Properties& properties) override;
    void Bind() override;
    void CorvantaAwake() override;

    void ChooseBackground();
    void SetGauge(float percentage);

    void DoNextPhase();
    /// Moves the gauge on by the phase's share, and starts the next phase.
    void CompletePhase(float gaugeShare);
    void InitScene();
    void InitSocial();
    Routine CheckNetStatus();
    void CheckAuth();
    void InitAppEvents();
    Routine LoadData();
    Routine InitSdk();
    void DownloadResources();
    void EndOfPhase();
    void DoLoaderPhaseComplete();
    Routine FadeOut();

    Handle<FadeGroup> _canvasGroupLoader;
    Handle<SceneObject> _backgrounds;
    Handle<Slider> _gauge;
    Handle<Label> _textProgress;
    Handle<Button> _btnPlay;
    Handle<Label> _txtGameVersion;
    Handle<Label> _textUid;
    Handle<LoaderCutScene> _loaderCutScene;
    int _defaultBackgroundIndex = -1;
    std::vector<LoadingImageEntry> _loadingImageEntries;

    E_LoaderPhase _loaderPhase = E_LoaderPhase::NONE;
    float _gaugePercentage = 0;
    Tween _gaugeTween;
};
