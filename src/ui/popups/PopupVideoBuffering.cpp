/*
 * Both buttons and the back key end in `Answer`, which plays the tap sound, runs the chosen
 * callback and closes the popup.
 */
#include "ui/popups/PopupVideoBuffering.h"

#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(PopupVideoBuffering);

void PopupVideoBuffering::Bind() {
    BindButton("watch", &PopupVideoBuffering::OnClickWatch);
    BindButton("skip", &PopupVideoBuffering::OnClickSkip);
}

void PopupVideoBuffering::SetCallback(Callback<> watchCallback, Callback<> skipCallback) {
    _watchCallback = std::move(watchCallback);
    _skipCallback = std::move(skipCallback);
}

void PopupVideoBuffering::Answer(const Callback<>& choice) {
    Global::SoundMgr().PlayTap();
    choice();
    // The callback may have hidden the popup itself, so `Hide` runs only if that is still to do.
    if (!IsHide()) Hide();
}
