#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Signal.h"
#include "engine/widgets/Graphic.h"

class AudioSource;
class Texture;
class VideoDecoder;

/// Plays a video in its rectangle, with its sound if it has one. It may be told to play before it has been given its
/// file: its time then stands still until the file arrives.
///
/// Properties: `cover` (fill the rectangle and overflow it, rather than fit inside), and those of `Graphic`.
class VideoPlayer final : public Graphic {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Takes an MP4 file, and answers at once with `OnPrepared` or `OnError`.
    void Prepare(Bytes file);
    bool IsPrepared() const { return _decoder != nullptr; }

    void Play() { _isPlaying = true; }
    void Pause();
    /// Also lets go of the file.
    void Stop();
    /// In seconds.
    double Time() const { return _time; }
    double Duration() const;
    /// Of the picture, in pixels; zero until it is prepared.
    Vec2Int PictureSize() const;
    /// `OnSeekCompleted` follows in the first frame in which the video is prepared.
    void Seek(double seconds) { _seekTarget = seconds; }
    /// Whether the prepared video has a sound to play.
    bool HasSound() const;
    bool IsMuted() const { return _isMuted; }
    /// A muted video plays on, unheard.
    void SetMuted(bool muted);

    Signal<> OnPrepared;
    /// The video has begun to move for the first time.
    Signal<> OnStarted;
    Signal<> OnSeekCompleted;
    Signal<> OnEnded;
    /// The player is then no longer prepared.
    Signal<const std::string&> OnError;

    void Configure(const Properties& properties) override;
    void Draw(DrawList& list, const WidgetStyle& style) override;

private:
    void Update() override;
    bool ShowPicture();
    /// From the video's time, while it plays.
    void StartSound();
    void StopSound();

    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture> _picture;
    std::optional<double> _seekTarget;
    Handle<AudioSource> _sound;
    bool _isSounding = false;
    bool _isMuted = false;
    double _time = 0;
    bool _isPlaying = false;
    bool _hasBegun = false;
    bool _covers = false;
};
