/*
 * Plays a video as a part of the scene. Each update moves the clock, has the decoder give the
 * picture for that time, and then brings the sound and the events in line. The sound is cut from
 * the current time when it starts and runs by itself until it is stopped. An error while decoding
 * drops the decoder, and updates do nothing until another file is prepared.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoDecoder.h"

REGISTER_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("cover", _covers);
}

void VideoPlayer::Prepare(Bytes file) {
    StopSound();
    _decoder.reset();
    try {
        _decoder = std::make_unique<VideoDecoder>(std::move(file));
    } catch (const std::runtime_error& error) {
        return OnError.Emit(error.what());
    }
    // `ShowPicture` reports its own failure, so nothing is emitted here when it returns false.
    if (ShowPicture()) OnPrepared.Emit();
}

void VideoPlayer::Pause() {
    _isPlaying = false;
    StopSound();
}

void VideoPlayer::Stop() {
    StopSound();
    _decoder.reset();
    _picture.reset();
    _seekTarget.reset();
    _time = 0;
    _isPlaying = _hasBegun = false;
}

double VideoPlayer::Duration() const {
    return _decoder ? _decoder->Duration() : 0;
}

bool VideoPlayer::HasSound() const {
    return _decoder && _decoder->HasSound();
}

void VideoPlayer::SetMuted(bool muted) {
    _isMuted = muted;
    if (_sound) _sound->SetMuted(muted);
}

void VideoPlayer::StartSound() {
    // Set before the checks, so that `Update` does not try again every frame for a film that has
    // no sound to give.
    _isSounding = true;
    if (!HasSound()) return;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "video sound";
    clip->length = static_cast<float>(Duration() - _time);
    clip->bytes = std::make_shared<const Bytes>(_decoder->SoundFrom(_time));
    if (clip->bytes->empty()) return;
    if (!_sound) _sound = &Object().GetOrAddComponent<AudioSource>();
    _sound->SetMuted(_isMuted);
    _sound->SetClip(std::move(clip));
    _sound->Play();
}

void VideoPlayer::StopSound() {
    _isSounding = false;
    if (_sound) _sound->Stop();
}

Vec2Int VideoPlayer::PictureSize() const {
    return _picture ? _picture->Size() : Vec2Int(0);
}

void VideoPlayer::Update() {
    if (!_decoder) return;
    const bool isSeeking = _seekTarget.has_value();
    if (!isSeeking && !_isPlaying) return;
    // The seek target is used up here. A seek to 12 with a step of 0.02 gives 12.02 while playing,
    // and exactly 12 while paused.
    _time = std::exchange(_seekTarget, std::nullopt).value_or(_time) + (_isPlaying ? Time::Delta() : 0);
    _time = std::clamp(_time, 0.0, Duration());
    // The decoder is gone after a failure, so nothing below may run.
    if (!ShowPicture()) return;

    // A jump in time takes the sound along with the pictures.
    if (isSeeking) StopSound();
    if (_isPlaying && !_isSounding) StartSound();
    if (isSeeking) OnSeekCompleted.Emit();
    // Resuming after a pause does not emit this again; `Stop` resets it.
    if (_isPlaying && !std::exchange(_hasBegun, true)) OnStarted.Emit();
    if (_isPlaying && _time >= Duration()) {
        // Settled before the event, so that its handlers find the player at rest.
        _isPlaying = false;
        StopSound();
        OnEnded.Emit();
    }
}

bool VideoPlayer::ShowPicture() {
    try {
        std::optional<Bitmap> picture = _decoder->PictureAt(_time);
        // No picture means that the current one still holds, which is a success. The texture is
        // kept and refilled once it exists.
        if (picture && _picture) {
            _picture->SetPixels(*std::move(picture));
        } else if (picture) {
            _picture = std::make_shared<Texture>(*std::move(picture));
        }
        return true;
    } catch (const std::runtime_error& error) {
        StopSound();
        _decoder.reset();
        OnError.Emit(error.what());
        return false;
    }
}

void VideoPlayer::Draw(DrawList& list, const WidgetStyle& style) {
    if (!_picture) return;
    const Rect area = GetWidget().LocalRect();
    const Vec2 size(_picture->Size());
    const Vec2 scales = area.Size() / size;
    // The larger scale fills the area, the smaller fits inside it. For 1920 x 1080 in 960 x 960
    // the scales are 0.5 and 0.89: covering gives about 1707 x 960, fitting 960 x 540.
    const float scale = _covers ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    const Rect shown = Rect::Around(area.Centre(), size * scale);
    list.DrawFilled(Sprite(_picture, shown), shown, {}, Object().LocalToWorld(), {GetColor(), GreyingIn(style)});
}
