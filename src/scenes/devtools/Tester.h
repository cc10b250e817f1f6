#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "base/LogSubscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Label;
struct AdError;
struct AdInfo;

/// The developer scene: starts the outside services one button at a time and shows the newest log lines on screen,
/// so that a developer can see what each service says on this device. Only development builds have it.
class Tester final : public Component {
public:
    static constexpr std::size_t MaxLines = 30;

    /// "[<color=red>Error</color>] text", as the screen shows it.
    static std::string FormatLine(LogLevel level, std::string_view message);

    /// Newest first.
    std::deque<std::string> Lines() const;
    /// Writes to the log at the end of the frame.
    Routine Log(std::string text);

    // The buttons.
    void OnCheckAnalytics();
    void OnStartAds();
    void OnShowMediationDebugger();
    void OnLoadRewarded();
    void OnShowRewarded();
    void OnStartSocial();

private:
    void Bind() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HandleLog(LogLevel level, std::string_view message);
    void UpdateLogText();

    void OnAdsInitialized();
    void ListenToRewarded();
    void OnSocialInitialized();

    Handle<Label> _text_log;

    mutable std::mutex _linesLock;
    std::deque<std::string> _logs;
    bool _isTextStale = false;
    std::thread::id _mainThread;
    std::optional<::Log::Subscription> _logSubscription;

    bool _isWaitingForAds = false;
    bool _isListeningToRewarded = false;
};
