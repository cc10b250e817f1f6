#pragma once

#include <optional>

#include "base/files/DiskFileSystem.h"
#include "base/files/MemoryFileSystem.h"
#include "base/time/Clock.h"
#include "platform/Device.h"
#include "platform/LinkOpener.h"
#include "platform/LocalServices.h"
#include "support/CapturedLog.h"
#include "support/FailingFileSystem.h"
#include "support/FakeHttpClient.h"
#include "support/ScriptedRandom.h"

/// Every service of the platform in a form that a test controls, installed while this lives: make it the first member
/// of a fixture. Files are in memory, except that the built content can be read.
struct TestServices {
    TestServices() {
        memory.Mount(folders.content, disk);
        memory.MakeFolder(folders.data);
        local.emplace(folders);
    }

    /// One frame's work, as `DesktopServices::Tick`.
    void Tick() {
        Ambient<HttpClient>::Get().Poll();
        local->preferences.Tick();
    }

    /// Moves the clock on and ticks once.
    void Advance(double seconds) {
        clock.AdvanceSeconds(seconds);
        Tick();
    }

    /// As after the process was killed: the files stay, and preferences that were not yet written are lost.
    void Relaunch() { local.emplace(folders); }

    DiskFileSystem disk;
    MemoryFileSystem memory;
    Installed<FileSystem, FailingFileSystem> files{memory};
    Installed<Clock, ManualClock> clock;
    Installed<RandomSource, ScriptedRandom> random;
    Installed<LogSink, CapturedLog> log;
    Installed<AppFolders> folders{AppFolders::Under("/data")};
    Installed<Device> device{Device{.id = "test-device",
                                    .name = "Test",
                                    .model = "Test model",
                                    .operatingSystem = "Test system",
                                    .memoryMegabytes = 4096}};
    Installed<LinkOpener, RecordingLinkOpener> links;
    Installed<HttpClient, FakeHttpClient> http;
    /// Settings, preferences and the event logs: `local->preferences`, `local->analytics.Events()`.
    std::optional<LocalServices> local;
};
