#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Random.h"
#include "base/files/DiskFileSystem.h"
#include "platform/Device.h"
#include "platform/FileLogSink.h"
#include "platform/FolderLock.h"
#include "platform/LinkOpener.h"
#include "platform/LocalServices.h"
#include "platform/SystemClock.h"
#include "platform/http/HttpClient.h"

struct DesktopOptions {
    /// Holds everything that is written; empty for the user's XDG folders.
    Path dataDir;
    /// Replaces the user's language: "ja", "zh-TW".
    std::string language;
    bool isOffline = false;
    /// Without one, every run differs.
    std::optional<std::uint64_t> seed;
    /// The date at which the machine's clock seems to start.
    std::optional<DateTime> startUtc;
    /// Replaces the machine's clock, for virtual time. It must outlive the services.
    Clock* clock = nullptr;
    /// When false, links go to a `RecordingLinkOpener`.
    bool opensLinks = true;
    /// The least level that shows on standard error; the log file has every line.
    std::optional<LogLevel> terminalLogLevel = LogLevel::Warning;
};

/// Every service of the platform in its desktop form, installed while this lives. To replace one, as the local
/// backend replaces the network, install another after it.
class DesktopServices {
public:
    /// A bad option, setting or folder, or a second game on the same folder, throws an exception whose text is one
    /// clear line for the user.
    explicit DesktopServices(const DesktopOptions& options);

    /// Called every frame: delivers the answers of the installed `HttpClient`, hears of links that did not open and
    /// writes changed preferences.
    void Tick();
    /// Called on pause and quit; nothing is written on destruction.
    void Flush() { _local.preferences.Flush(); }

    const AppFolders& Folders() const { return _folders; }
    LocalServices& Local() { return _local; }
    /// Empty while links are really opened.
    const std::vector<std::string>& RecordedLinks() const { return _recordedLinks.Opened(); }
    /// While links are only recorded: whether they fail as they do where no browser answers.
    void RefuseRecordedLinks(bool refuses) { _recordedLinks.SetRefusing(refuses); }

private:
    Installed<FileSystem, DiskFileSystem> _files;
    SystemClock _systemClock;
    Ambient<Clock>::Scope _clockScope;
    Installed<RandomSource, SeededRandom> _random;
    Installed<AppFolders> _folders;
    FolderLock _lock;
    Installed<LogSink, FileLogSink> _log;
    Installed<Device> _device;
    LocalServices _local;
    DesktopLinkOpener _desktopLinks;
    RecordingLinkOpener _recordedLinks;
    Ambient<LinkOpener>::Scope _linkScope;
    std::unique_ptr<HttpClient> _http;
    Ambient<HttpClient>::Scope _httpScope;
};
