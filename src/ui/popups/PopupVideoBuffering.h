#pragma once

#include "ui/popups/AbstractPopup.h"

/// Asks whether to keep waiting for a stalled video, or to skip it.
class PopupVideoBuffering : public AbstractPopup {
public:
    void SetCallback(Callback<> watchCallback, Callback<> skipCallback);
    /// The back key keeps waiting: merely closing would leave the video paused for good.
    void AndroidBackButton() override { OnClickWatch(); }

private:
    void Bind() override;
    void OnClickWatch() { Answer(_watchCallback); }
    void OnClickSkip() { Answer(_skipCallback); }
    void Answer(const Callback<>& choice);

    Callback<> _watchCallback;
    Callback<> _skipCallback;
};
