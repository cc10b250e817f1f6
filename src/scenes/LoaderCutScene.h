#pragma once

#include <array>

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class VideoPlayer;

/// The intro, which a new player sees once: three animated panels in front of a video from the content server. The
/// panels wait while the video stalls, and after a while a popup offers to skip.
///
/// Properties: `skipButtonDelay`.
class LoaderCutScene : public Component {
public:
    static bool CheckShowCutScene();
    /// Starts fetching the video, if the intro is due.
    void PrepareCutScene();
    /// `completeCallback` runs once, whichever way the intro ends.
    void ShowCutScene(Callback<> completeCallback);
    void OnClickSkip();

private:
    void Configure(const Properties& properties) override;
    void Bind() override;

    void FetchVideo();
    void OnVideoError(const std::string& message);
    void OnVideoEnded();
    void StartPanels();
    Routine PlayPanels();
    Routine RevealSkipButton();
    void SetPanelsMoving(bool moving);
    void Finish();

    Routine WatchBuffering();
    Routine WatchNetwork();
    void ShowBufferingPopup();
    void HideBufferingPopup();
    void OnClickWatch();
    void ResumeVideo();
    void OnSeekCompleted();

    std::array<Handle<Animator>, 3> _cutSceneArr;
    Handle<VideoPlayer> _videoPlayer;
    Handle<Button> _skipButton;
    float _skipButtonDelay = 1;

    Callback<> _endOfCutSceneAction;
    float _bufferingTime = 0;
    double _resumeTime = 0;
    bool _isFetching = false;
    bool _hasPlayedFirstTime = false;
    bool _isBufferingPopup = false;
    bool _isReSeeking = false;
    /// The video has reached its end, or was skipped.
    bool _isEnd = false;
};
