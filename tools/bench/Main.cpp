// Measures the game on a late camp and prints one "name value" line a figure. docs/performance.md says what each means.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "base/Guard.h"
#include "base/files/DiskFileSystem.h"
#include "base/files/TemporaryFolder.h"
#include "base/text/Parse.h"
#include "bench/LateCamp.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/input/InputSystem.h"
#include "platform/window/GameWindow.h"
#include "save/DataManager.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr CampSize SmallCamp{.objects = 250};
constexpr CampSize LateCamp{};
// Other programs on the machine slow some stretches down, so each figure is taken over several blocks of frames or
// rounds, and the quietest block counts.
constexpr int WarmUpFrames = 90;
constexpr int Blocks = 6;
constexpr int FramesPerBlock = 150;
constexpr int DrawnFramesPerBlock = 60;
constexpr int SaveRounds = 10;
constexpr Vec2Int WindowSize{1280, 720};

double CpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// One call to SDL_RenderGeometry, kept so that its triangles can be drawn again.
struct DrawCall {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

std::vector<DrawCall> Calls;
std::size_t CallCount = 0;
/// Wall seconds spent keeping the calls, which are the bench's cost, not the game's.
double KeepingSeconds = 0;

using GeometryCall = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);

GeometryCall SdlGeometry() {
    static const auto call = reinterpret_cast<GeometryCall>(dlsym(RTLD_NEXT, "SDL_RenderGeometry"));
    return call;
}

}  // namespace

// Every call to SDL_RenderGeometry in the program comes here first, so that the same triangles can be drawn again
// through SDL alone.
extern "C" int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int vertexCount, const int* indices, int indexCount) {
    const double start = WallSeconds();
    if (CallCount == Calls.size()) Calls.emplace_back();
    DrawCall& call = Calls[CallCount++];
    call.renderer = renderer;
    call.texture = texture;
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    KeepingSeconds += WallSeconds() - start;
    return SdlGeometry()(renderer, texture, vertices, vertexCount, indices, indexCount);
}

namespace {

/// A finger that holds an object and circles about where it picked it up, as a player looking for a place does.
class CirclingDrag {
public:
    static constexpr float Radius = 140;
    static constexpr int FramesPerTurn = 120;

    explicit CirclingDrag(Driver& driver) : _driver(driver), _origin(ObjectNearMiddle()) {
        _driver.Send(FingerEvent{FingerEvent::Action::Press, _origin});
    }
    ~CirclingDrag() { _driver.Send(FingerEvent{FingerEvent::Action::Release, _origin}); }
    CirclingDrag(const CirclingDrag&) = delete;
    CirclingDrag& operator=(const CirclingDrag&) = delete;

    /// The finger's move for the coming frame.
    void Move() {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(++_frame) / FramesPerTurn;
        const Vec2 point = _origin + Radius * Vec2(std::cos(angle) - 1, std::sin(angle));
        InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Move, point});
    }

private:
    Driver& _driver;
    Vec2 _origin;
    int _frame = 0;
};

/// Milliseconds of CPU for a frame's logic and its draw list, while an object is dragged.
double FrameMilliseconds(Driver& driver) {
    DrawList list;
    CirclingDrag drag(driver);
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        drag.Move();
        driver.Step();
    }
    std::vector<double> blocks;
    for (int block = 0; block < Blocks; ++block) {
        double total = 0;
        for (int frame = 0; frame < FramesPerBlock; ++frame) {
            drag.Move();
            const double start = CpuSeconds();
            driver.Step();
            RenderSystem::Current().BuildDrawList(list);
            total += CpuSeconds() - start;
        }
        blocks.push_back(total / FramesPerBlock * 1000);
    }
    return std::ranges::min(blocks);
}

struct DrawFigures {
    double ratio = 0;
    std::size_t calls = 0;
};

/// Seconds to draw a frame through SDL alone: the triangles that the game gave it last.
double DrawAgain() {
    const double start = WallSeconds();
    SDL_Renderer* renderer = Calls.front().renderer;
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < CallCount; ++i) {
        const DrawCall& call = Calls[i];
        SdlGeometry()(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                      call.indices.data(), static_cast<int>(call.indices.size()));
    }
    SDL_RenderPresent(renderer);
    return WallSeconds() - start;
}

/// Whole frames drawn into a window while an object is dragged, against SDL alone drawing each frame's triangles again.
DrawFigures MeasureDrawing(Driver& driver) {
    GameWindow window("Quillmara", WindowSize, false);
    driver.App().GetWorld().SetScreenSize(window.SizeInPixels());
    DrawList list;
    CirclingDrag drag(driver);
    // Seconds for a whole frame of the game, less those the bench spent keeping its calls.
    const auto frame = [&] {
        drag.Move();
        CallCount = 0;
        KeepingSeconds = 0;
        const double start = WallSeconds();
        window.PollInput();
        driver.Step();
        RenderSystem::Current().BuildDrawList(list);
        window.Show(list);
        if (CallCount == 0) throw std::runtime_error("the window's renderer draws no triangles");
        return WallSeconds() - start - KeepingSeconds;
    };
    for (int i = 0; i < WarmUpFrames; ++i) {
        frame();
        DrawAgain();
    }

    DrawFigures figures;
    std::vector<double> ratios;
    double quickestGame = 0;
    double quickestSdl = 0;
    for (int block = 0; block < Blocks; ++block) {
        double game = 0;
        double sdl = 0;
        for (int i = 0; i < DrawnFramesPerBlock; ++i) {
            game += frame();
            figures.calls = std::max(figures.calls, CallCount);
            sdl += DrawAgain();
        }
        ratios.push_back(game / sdl);
        quickestGame = block == 0 ? game : std::min(quickestGame, game);
        quickestSdl = block == 0 ? sdl : std::min(quickestSdl, sdl);
    }
    std::ranges::sort(ratios);
    figures.ratio = ratios[ratios.size() / 2];
    fmt::print(stderr, "bench: a drawn frame takes {:.1f} ms at best, and {:.1f} ms through SDL alone\n",
               quickestGame / DrawnFramesPerBlock * 1000, quickestSdl / DrawnFramesPerBlock * 1000);
    return figures;
}

/// Keeps the bytes of each file written, and writes them.
class RecordingFileSystem final : public DiskFileSystem {
public:
    void Write(const Path& file, ByteView bytes) override {
        written.emplace_back(bytes.begin(), bytes.end());
        DiskFileSystem::Write(file, bytes);
    }

    std::vector<Bytes> written;
};

void WriteAndSync(const Path& file, ByteView bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error("cannot write " + file.string());
    const bool isWhole = write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool isSynced = fsync(descriptor) == 0;
    close(descriptor);
    if (!isWhole || !isSynced) throw std::runtime_error("cannot write " + file.string());
}

/// A whole save, against writing and syncing the same bytes to as many files.
double SaveRatio(Driver& driver) {
    RecordingFileSystem files;
    const Ambient<FileSystem>::Scope scope(files);
    const Path folder = driver.LaunchOptions().desktop.dataDir / "bench";
    std::filesystem::create_directories(folder);
    std::vector<double> saving;
    std::vector<double> savingCpu;
    std::vector<double> plain;
    for (int round = 0; round < SaveRounds; ++round) {
        // A frame moves the clock on, so that the save's own record changes and the preferences are written too.
        driver.Step();
        files.written.clear();
        const double start = WallSeconds();
        const double startCpu = CpuSeconds();
        Global::DataMgr().SaveAll(eSaveOrigin::SAVE_ALL_FROM_PAUSE);
        savingCpu.push_back(CpuSeconds() - startCpu);
        const double saved = WallSeconds();
        if (files.written.empty()) throw std::runtime_error("the game saves nothing");
        for (std::size_t i = 0; i < files.written.size(); ++i) {
            WriteAndSync(folder / std::to_string(i), files.written[i]);
        }
        saving.push_back(saved - start);
        plain.push_back(WallSeconds() - saved);
    }
    std::filesystem::remove_all(folder);
    std::size_t bytes = 0;
    for (const Bytes& file : files.written) bytes += file.size();
    fmt::print(stderr, "bench: a save writes {} files, {} kB, in {:.1f} ms ({:.1f} ms of CPU); plainly {:.1f} ms\n",
               files.written.size(), bytes / 1024, std::ranges::min(saving) * 1000, std::ranges::min(savingCpu) * 1000,
               std::ranges::min(plain) * 1000);
    return std::ranges::min(saving) / std::ranges::min(plain);
}

/// Milliseconds of CPU from the start of a new process to the lobby of the saved game in the folder.
double StartMilliseconds(const Path& dataDir, const DateTime& now) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string folder = dataDir.string();
    const std::string time = now.ToIso(TimeSpan::Zero());
    const char* const arguments[] = {self.c_str(), "--data-dir", folder.c_str(), "--now",
                                     time.c_str(), "start",      nullptr};
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int failure =
        posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string output;
    char block[256];
    for (ssize_t count; (count = read(pipe[0], block, sizeof block)) > 0;) output.append(block, count);
    close(pipe[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the start could not be measured");
    }
    const std::optional<double> milliseconds = Text::TryParse<double>(Text::Trim(output));
    if (!milliseconds) throw std::runtime_error("the start gave no figure: " + output);
    return *milliseconds;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Milliseconds of CPU from the tap on the shop button to the first frame that draws the shop, median of 20 opens.
/// The shop's fullest tab in the main camp, the special goods, and the middle of its list, in window pixels.
const Vec2 SpecialGoodsTab{170, 183};
const Vec2 ShopListMiddle{640, 440};

void OpenShopOnFullestTab(Driver& driver) {
    PopupManager& popups = PopupManager::Instance();
    driver.Run("click btnMainShop/btnSelf");
    for (int frame = 0; frame < 60 && !popups.IsShow(E_Resource::PopupMainShop); ++frame) driver.Step();
    if (!popups.IsShow(E_Resource::PopupMainShop)) throw std::runtime_error("the shop did not open");
    driver.Step();
    driver.Run(fmt::format("tap {} {}", SpecialGoodsTab.x, SpecialGoodsTab.y));
    driver.Step();
}

/// The median CPU milliseconds from the tap on the shop button to the first frame of the shop on its fullest tab.
double ShopOpenMilliseconds(Driver& driver) {
    PopupManager& popups = PopupManager::Instance();
    std::vector<double> opens;
    for (int round = 0; round < 20; ++round) {
        const double start = CpuSeconds();
        OpenShopOnFullestTab(driver);
        opens.push_back(CpuSeconds() - start);
        popups.Get(E_Resource::PopupMainShop)->Hide();
        driver.Step(30);
    }
    std::ranges::sort(opens);
    return opens[opens.size() / 2] * 1000;
}

/// Milliseconds of CPU for a frame's logic and its draw list while a finger drags the shop's fullest list to and fro,
/// more than a cell each way, as a player browsing it does.
double ShopScrollMilliseconds(Driver& driver) {
    constexpr float Reach = 420;
    constexpr int FramesPerSweep = 90;
    OpenShopOnFullestTab(driver);
    driver.Step(30);
    DrawList list;
    driver.Send(FingerEvent{FingerEvent::Action::Press, ShopListMiddle});
    int frame = 0;
    const auto move = [&] {
        const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(++frame) / FramesPerSweep;
        InputSystem::Current().Feed(
            FingerEvent{FingerEvent::Action::Move, ShopListMiddle + Vec2(-Reach * std::sin(phase), 0)});
    };
    for (int warm = 0; warm < WarmUpFrames; ++warm) {
        move();
        driver.Step();
    }
    std::vector<double> blocks;
    for (int block = 0; block < Blocks; ++block) {
        double total = 0;
        for (int step = 0; step < FramesPerBlock; ++step) {
            move();
            const double start = CpuSeconds();
            driver.Step();
            RenderSystem::Current().BuildDrawList(list);
            total += CpuSeconds() - start;
        }
        blocks.push_back(total / FramesPerBlock * 1000);
    }
    driver.Send(FingerEvent{FingerEvent::Action::Release, ShopListMiddle});
    driver.Step(30);
    PopupManager::Instance().Get(E_Resource::PopupMainShop)->Hide();
    driver.Step(30);
    return std::ranges::min(blocks);
}

void Print(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

void Bench(const Options& options) {
    Path dataDir;
    DateTime stoppedAt;
    {
        Driver driver(options, std::cerr);
        dataDir = driver.LaunchOptions().desktop.dataDir;
        OpenWholeCamp(driver);
        FillCamp(driver, SmallCamp);
        const double small = FrameMilliseconds(driver);
        FillCamp(driver, LateCamp);
        const double late = FrameMilliseconds(driver);
        Print("frame_ms", late);
        Print("frame_growth", late / small);

        const DrawFigures drawing = MeasureDrawing(driver);
        Print("draw_ratio", drawing.ratio);
        Print("draw_calls", static_cast<double>(drawing.calls));
        Print("save_ratio", SaveRatio(driver));
        Print("shop_open_ms", ShopOpenMilliseconds(driver));
        Print("shop_scroll_ms", ShopScrollMilliseconds(driver));
        stoppedAt = driver.GetClock().UtcNow();
        driver.Quit();
        if (CountedErrors::Count() > 0) throw DriveError(fmt::format("unhandled errors: {}", CountedErrors::Count()));
    }
    Print("start_ms", StartMilliseconds(dataDir, stoppedAt));
    Print("peak_mb", PeakMegabytes());
}

/// The second process: it reaches the lobby of the saved game and says how much CPU that took.
void MeasureStart(const Options& options) {
    Driver driver(options, std::cerr);
    driver.Run("lobby");
    fmt::print("{:.2f}\n", CpuSeconds() * 1000);
    std::fflush(stdout);
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    const ProgramInfo program{
        .name = "bench",
        .description = "Measures Quillmara's speed on a late camp, and prints one 'name value' line a figure.",
        .file = &mode};
    return RunProgram(argc, argv, program, [&](Options options) {
        if (mode == "start") {
            MeasureStart(options);
        } else if (mode.empty()) {
            TemporaryFolder folder;
            if (options.desktop.dataDir.empty()) options.desktop.dataDir = folder.Root();
            Bench(options);
        } else {
            throw std::runtime_error("bench takes no argument");
        }
        return EXIT_SUCCESS;
    });
}
