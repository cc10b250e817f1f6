// Measures the game on a late camp and prints one "name value" line a figure. docs/performance.md says what each means.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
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
#include "base/text/Text.h"
#include "bench/LateCamp.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SceneLoader.h"
#include "driver/Driver.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "platform/window/GameWindow.h"
#include "save/DataManager.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr CampSize LateCamp{};
/// A save that the driver's player reached, kept with the bench's sources.
constexpr char LateGameFolder[] = QUILLMARA_LATE_GAME;
// Other programs on the machine slow some stretches down, so each figure is taken over several blocks of frames or
// rounds, and the quietest block counts.
constexpr int WarmUpFrames = 90;
constexpr int Blocks = 6;
constexpr int FramesPerBlock = 150;
constexpr int DrawnWarmUpFrames = 200;
constexpr int DrawnFrames = 2004;
/// Every so many frames of the drawn drag, one also saves the game, as one in which an area opens does.
constexpr int FramesPerSave = 100;
/// Longer than a frame may take at 45 frames a second, with room to spare.
constexpr double HitchSeconds = 0.022;
/// The save's rounds, in blocks of so many, which the log line compares.
constexpr int SaveBlocks = 9;
constexpr int SaveRoundsPerBlock = 20;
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

/// Counts the syncs of files, which only a save makes inside a frame of play.
class SyncCountingFileSystem final : public DiskFileSystem {
public:
    void Sync(const Path& path) override {
        ++syncs;
        DiskFileSystem::Sync(path);
    }

    int syncs = 0;
};

/// Milliseconds of CPU for a frame's logic and its draw list, while an object is dragged across the board.
double FrameMilliseconds(Driver& driver) {
    DrawList list;
    ObjectCarry carry(driver);
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        carry.Move();
        driver.Step();
        carry.Check();
    }
    carry.CheckMoved();
    std::vector<double> blocks;
    for (int block = 0; block < Blocks; ++block) {
        double total = 0;
        for (int frame = 0; frame < FramesPerBlock; ++frame) {
            carry.Move();
            const double start = CpuSeconds();
            driver.Step();
            RenderSystem::Current().BuildDrawList(list);
            total += CpuSeconds() - start;
            carry.Check();
        }
        blocks.push_back(total / FramesPerBlock * 1000);
        carry.CheckMoved();
    }
    return std::ranges::min(blocks);
}

/// The value below which that share of the values lie; nothing when there are none.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

struct DrawFigures {
    double ratio = 0;
    std::size_t calls = 0;
    double wallP99 = 0;
    double sdlP99 = 0;
    int hitches = 0;
    double saveP99 = 0;
};

/// Seconds to draw a frame through SDL alone: the triangles that the game gave it last. It takes its turn as the
/// window's frames take theirs: it shows the picture handed over before it, then hands over its own, so that each
/// side's frame holds one whole drawing of the same triangles.
double DrawAgain(GameWindow& window) {
    const double start = WallSeconds();
    SDL_Renderer* renderer = Calls.front().renderer;
    window.ShowHandedOver();
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < CallCount; ++i) {
        const DrawCall& call = Calls[i];
        SdlGeometry()(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                      call.indices.data(), static_cast<int>(call.indices.size()));
    }
    window.HandOver();
    return WallSeconds() - start;
}

/// Whole frames drawn into a window while an object is dragged, each against SDL alone drawing its triangles again.
DrawFigures MeasureDrawing(Driver& driver) {
    GameWindow window("Quillmara", WindowSize, false);
    driver.App().GetWorld().SetScreenSize(window.SizeInPixels());
    SyncCountingFileSystem files;
    const Ambient<FileSystem>::Scope scope(files);
    DrawList list;
    ObjectCarry carry(driver);
    struct Frame {
        double game;
        double sdl;
        bool isSaving;
    };
    // Seconds for a whole frame of the game, less those the bench spent keeping its calls.
    const auto frame = [&](bool isSaving) {
        carry.Move();
        CallCount = 0;
        KeepingSeconds = 0;
        const int syncs = files.syncs;
        const double start = WallSeconds();
        window.PollInput();
        driver.Step();
        if (isSaving) Global::DataMgr().SaveAll(eSaveOrigin::SAVE_AREA_UNLOCK);
        RenderSystem::Current().BuildDrawList(list);
        window.Show(list);
        const double game = WallSeconds() - start - KeepingSeconds;
        if (CallCount == 0) throw std::runtime_error("the window's renderer draws no triangles");
        carry.Check();
        return Frame{game, DrawAgain(window), files.syncs != syncs};
    };
    for (int i = 0; i < DrawnWarmUpFrames; ++i) frame(false);
    carry.CheckMoved();

    DrawFigures figures;
    std::vector<Frame> frames;
    for (int i = 0; i < DrawnFrames; ++i) {
        frames.push_back(frame(i % FramesPerSave == FramesPerSave / 2));
        figures.calls = std::max(figures.calls, CallCount);
    }
    carry.CheckMoved();
    std::vector<double> ratios;
    std::vector<double> played;
    std::vector<double> sdl;
    std::vector<double> saving;
    std::size_t quietest = 0;
    double quietestSeconds = 0;
    constexpr std::size_t PerBlock = DrawnFrames / Blocks;
    for (std::size_t block = 0; block < Blocks; ++block) {
        double game = 0;
        double again = 0;
        for (std::size_t i = block * PerBlock; i < (block + 1) * PerBlock; ++i) {
            game += frames[i].game;
            again += frames[i].sdl;
        }
        ratios.push_back(game / again);
        if (block == 0 || game < quietestSeconds) {
            quietest = block;
            quietestSeconds = game;
        }
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& each = frames[i];
        if (each.isSaving) {
            saving.push_back(each.game * 1000);
            continue;
        }
        played.push_back(each.game * 1000);
        sdl.push_back(each.sdl * 1000);
        const bool isInQuietest = i / PerBlock == quietest;
        if (isInQuietest && each.game > HitchSeconds && each.sdl < HitchSeconds) ++figures.hitches;
    }
    std::ranges::sort(ratios);
    figures.ratio = ratios[ratios.size() / 2];
    figures.wallP99 = Percentile(played, 0.99);
    figures.sdlP99 = Percentile(sdl, 0.99);
    figures.saveP99 = Percentile(saving, 0.99);
    fmt::print(stderr,
               "bench: a drawn frame takes {:.1f} ms in the middle and {:.1f} ms through SDL alone; {} frames "
               "saved, in {:.1f} ms in the middle\n",
               Percentile(played, 0.5), Percentile(sdl, 0.5), saving.size(), Percentile(saving, 0.5));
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

void Check(bool isDone, const Path& file) {
    if (!isDone) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
}

void SyncPath(const Path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    Check(descriptor >= 0, path);
    const bool isSynced = fsync(descriptor) == 0;
    close(descriptor);
    Check(isSynced, path);
}

/// The least that replaces files safely: each to a new file, written and synced, renamed over the old one, and the
/// folder synced once, so that a cut leaves each file old or new and whole.
void WriteSafely(const Path& folder, const std::vector<Bytes>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Path copy = folder / fmt::format("{}.new", i);
        const int descriptor = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Check(descriptor >= 0, copy);
        const Bytes& bytes = files[i];
        const bool isWhole = write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        const bool isSynced = fsync(descriptor) == 0;
        close(descriptor);
        Check(isWhole && isSynced, copy);
        Check(rename(copy.c_str(), (folder / std::to_string(i)).c_str()) == 0, copy);
    }
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
}

/// A whole save, against the least safe writing of the same bytes to as many files: the quickest of each. Each is
/// timed just after a frame of its own, and they take turns at going first: a sync costs more or less with what the
/// disk was given just before it, such as the files that a frame renames, so neither side may always follow the other.
/// What the other programs on the machine give the disk swings by more than a save's own work, so there are many
/// rounds, for each side to meet the disk at its quietest. The log line also gives the ratio within blocks of rounds
/// and the middle of the rounds' own ratios: both move with the disk's moment, and a wait that both sides share draws
/// the second towards 1.
double SaveRatio(Driver& driver) {
    RecordingFileSystem files;
    const Ambient<FileSystem>::Scope scope(files);
    const Path folder = driver.LaunchOptions().desktop.dataDir / "bench";
    std::filesystem::create_directories(folder);
    std::vector<double> saving;
    std::vector<double> savingCpu;
    std::vector<double> plain;
    const auto save = [&] {
        // A frame moves the clock on, so that the save's own record changes and the preferences are written too.
        driver.Step();
        files.written.clear();
        const double start = WallSeconds();
        const double startCpu = CpuSeconds();
        Global::DataMgr().SaveAll(eSaveOrigin::SAVE_ALL_FROM_PAUSE);
        savingCpu.push_back(CpuSeconds() - startCpu);
        saving.push_back(WallSeconds() - start);
        if (files.written.empty()) throw std::runtime_error("the game saves nothing");
    };
    const auto writePlainly = [&] {
        driver.Step();
        const double start = WallSeconds();
        WriteSafely(folder, files.written);
        plain.push_back(WallSeconds() - start);
    };
    save();
    // Both sides replace files that are there.
    WriteSafely(folder, files.written);
    saving.clear();
    savingCpu.clear();
    std::vector<double> blocks;
    for (int block = 0; block < SaveBlocks; ++block) {
        const std::size_t first = saving.size();
        for (int round = 0; round < SaveRoundsPerBlock; ++round) {
            if (round % 2 == 0) {
                save();
                writePlainly();
            } else {
                writePlainly();
                save();
            }
        }
        const auto quickest = [first](const std::vector<double>& times) {
            return *std::min_element(times.begin() + static_cast<std::ptrdiff_t>(first), times.end());
        };
        blocks.push_back(quickest(saving) / quickest(plain));
    }
    std::filesystem::remove_all(folder);
    std::size_t bytes = 0;
    for (const Bytes& file : files.written) bytes += file.size();
    // For comparison: each save against the plain writing of its own round, the middle of them.
    std::vector<double> pairs;
    pairs.reserve(saving.size());
    for (std::size_t round = 0; round < saving.size(); ++round) pairs.push_back(saving[round] / plain[round]);
    fmt::print(stderr,
               "bench: a save writes {} files, {} kB, in {:.1f} ms ({:.1f} ms of CPU); safely and plainly {:.1f} ms, "
               "the quickest of each; within blocks of {} rounds {:.2f} to {:.2f} times as long, {:.2f} in the middle "
               "block; {:.2f} in the middle round\n",
               files.written.size(), bytes / 1024, std::ranges::min(saving) * 1000, std::ranges::min(savingCpu) * 1000,
               std::ranges::min(plain) * 1000, SaveRoundsPerBlock, std::ranges::min(blocks), std::ranges::max(blocks),
               Percentile(blocks, 0.5), Percentile(pairs, 0.5));
    return std::ranges::min(saving) / std::ranges::min(plain);
}

struct StartFigures {
    /// What the new process printed.
    double reported = 0;
    /// Wall seconds from before it was started to its line.
    double wall = 0;
};

/// Starts a new process of the bench on a copy of the saved game in the folder, and waits for its line.
StartFigures MeasureStart(const Path& savedDir, const DateTime& now, std::string_view mode) {
    const TemporaryFolder copy;
    std::filesystem::copy(savedDir, copy.Root(), std::filesystem::copy_options::recursive);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string folder = copy.Root().string();
    const std::string time = now.ToIso(TimeSpan::Zero());
    const std::string modeText(mode);
    const char* const arguments[] = {self.c_str(), "--data-dir",     folder.c_str(), "--now",
                                     time.c_str(), modeText.c_str(), nullptr};
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const double start = WallSeconds();
    const int failure =
        posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string output;
    StartFigures figures;
    char block[256];
    for (ssize_t count; (count = read(pipe[0], block, sizeof block)) > 0;) {
        if (output.empty()) figures.wall = WallSeconds() - start;
        output.append(block, count);
    }
    close(pipe[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the start could not be measured");
    }
    const std::optional<double> reported = Text::TryParse<double>(Text::Trim(output));
    if (!reported) throw std::runtime_error("the start gave no figure: " + output);
    figures.reported = *reported;
    return figures;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Milliseconds of CPU from the tap on the shop button to the first frame that draws the shop, median of 20 opens.
/// The shop's fullest tab in the main camp, the special goods, by its path; the middle of its list, in window pixels.
constexpr char ShopButton[] = "btnMainShop/btnSelf";
constexpr char SpecialGoodsTab[] = "tabWindow_MainShop/row/tab0";
const Vec2 ShopListMiddle{640, 440};

/// Gets at the shop button as a player does. The button thins over what lies under it and keeps its tap, save over a
/// Life Spark or a dead cell whose middle it hides, where a tap on what shows through reaches the board: a player who
/// wants the shop then moves the board a little, so that what lay under the button shows beside it. So does the bench,
/// and says so; it pans back once the shop's figures are taken, so that those after them measure the view that those
/// before them did.
class ShopButtonReach {
public:
    explicit ShopButtonReach(Driver& driver) : _driver(driver) {}
    ShopButtonReach(const ShopButtonReach&) = delete;
    ShopButtonReach& operator=(const ShopButtonReach&) = delete;

    /// Before a tap on the button: pans the board if a press on its middle would not reach it now.
    void Clear() {
        if (TakesATap()) return;
        _pans.push_back(std::make_unique<ViewPan>(_driver, TakesATap));
        const Vec2 shift = _pans.back()->Shift();
        fmt::print(stderr,
                   "bench: the shop button gives way to what lies under it; the board is panned by ({:.0f}, "
                   "{:.0f}) pixels to get at it, and back after the shop's figures\n",
                   shift.x, shift.y);
    }

    /// Pans back the way it came.
    void PanBack() {
        for (auto pan = _pans.rbegin(); pan != _pans.rend(); ++pan) (*pan)->Undo();
        _pans.clear();
    }

private:
    /// Whether a press on the button's middle reaches it, as the tap will look. A part that gives way only over an
    /// opening under its edge still takes a tap at its middle, and a player would not move the board for it.
    static bool TakesATap() {
        const Handle<Widget> button = WidgetSearch::FindVisible(ShopButton);
        const std::optional<Vec2> middle = button ? WidgetSearch::ScreenCentre(*button) : std::nullopt;
        const Handle<SceneObject> hit = middle ? WidgetSystem::Current().HitTest(*middle) : nullptr;
        return hit && hit->IsWithin(button->Object());
    }

    Driver& _driver;
    std::vector<std::unique_ptr<ViewPan>> _pans;
};

void OpenShopOnFullestTab(Driver& driver) {
    PopupManager& popups = PopupManager::Instance();
    driver.Run(fmt::format("click {}", ShopButton));
    for (int frame = 0; frame < 60 && !popups.IsShow(E_Resource::PopupMainShop); ++frame) driver.Step();
    if (!popups.IsShow(E_Resource::PopupMainShop)) throw std::runtime_error("the shop did not open");
    driver.Step();
    // Where the tab shows now, as the window opens.
    const Handle<SceneObject> tab = popups.Get(E_Resource::PopupMainShop)->Object().FindDescendant(SpecialGoodsTab);
    const std::optional<Vec2> centre = tab ? WidgetSearch::ScreenCentre(Widget::Of(*tab)) : std::nullopt;
    if (!centre) throw std::runtime_error("the shop's special goods tab does not show");
    driver.Tap(*centre);
    driver.Step();
    const Handle<SceneObject> shown = tab->FindDescendant("on");
    if (!shown || !shown->IsActive()) throw std::runtime_error("the shop's special goods are not shown");
}

/// The median CPU milliseconds from the tap on the shop button to the first frame of the shop on its fullest tab.
double ShopOpenMilliseconds(Driver& driver, ShopButtonReach& reach) {
    PopupManager& popups = PopupManager::Instance();
    std::vector<double> opens;
    for (int round = 0; round < 20; ++round) {
        reach.Clear();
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
double ShopScrollMilliseconds(Driver& driver, ShopButtonReach& reach) {
    constexpr float Reach = 420;
    constexpr int FramesPerSweep = 90;
    reach.Clear();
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

/// What the camp holds, for the log.
void Describe(Driver& driver) {
    fmt::print(stderr, "bench: mission level {}, {} objects ({} in view), {} creatures ({} asleep), {} bubbles\n",
               driver.State("missionLevel").AsInt(), driver.State("board").Elements().size(), ObjectsInView().size(),
               driver.State("creatures").AsInt(), driver.State("sleepers").AsInt(), driver.State("bubbles").Dump());
    for (const auto& [kind, count] : KindsInCamp()) fmt::print(stderr, "bench: {} {}\n", count, kind);
    fmt::print(stderr, "bench: diamond pass running {}, mini event {}, cards {}\n", driver.State("dpRunning").Dump(),
               driver.State("minievent").Dump(), driver.State("cards").Dump());
}

/// The cost of one object in view: the same camp, just before and just after three quarters of those in view are taken
/// away. Those that the finger may carry stay, and so do those that a creature is bound to: without its house a
/// creature chooses another and walks there, and the frames after would pay for those walks, not for fewer objects.
double ObjectMicroseconds(Driver& driver) {
    std::vector<Handle<CampObjectBase>> inView = ObjectsInView();
    constexpr std::ptrdiff_t SparedCarriable = 5;
    const std::vector<Handle<CampObjectBase>> carriable = CarriableObjects();
    std::erase_if(inView, [&](const Handle<CampObjectBase>& object) {
        const auto spared = carriable.begin() + std::min(SparedCarriable, std::ssize(carriable));
        return std::find(carriable.begin(), spared, object) != spared;
    });
    const std::size_t share = inView.size() * 3 / 4;
    const std::vector<Handle<CampObjectBase>> needed = ObjectsCreaturesNeed();
    std::vector<Handle<CampObjectBase>> removable = inView;
    std::erase_if(removable, [&](const Handle<CampObjectBase>& object) {
        return std::ranges::find(needed, object) != needed.end();
    });
    if (removable.size() < share) throw std::runtime_error("too few objects in view that no creature needs");
    std::ranges::shuffle(removable, std::mt19937(LateGameSeed));
    const double withAll = FrameMilliseconds(driver);
    // One merged or taken away while the frames with it ran is gone already.
    std::size_t removed = 0;
    for (std::size_t i = 0; i < removable.size() && removed < share; ++i) {
        if (!removable[i]) continue;
        removable[i]->Terminate();
        ++removed;
    }
    driver.Wait(2);
    const double without = FrameMilliseconds(driver);
    fmt::print(stderr,
               "bench: {:.3f} ms a frame with {} objects in view ({} needed by creatures), {:.3f} ms with {} of them "
               "taken away\n",
               withAll, inView.size(), inView.size() - removable.size(), without, removed);
    return (withAll - without) * 1000 / static_cast<double>(removed);
}

/// Frames with four times the objects, the added ones where no camera sees them, over the same without them.
double OffscreenGrowth(Driver& driver, double without) {
    const int count = 3 * static_cast<int>(driver.State("board").Elements().size());
    const std::size_t goneOverWithout = RenderSystem::Current().RenderersLookedAtEverywhere();
    const int walkedWithout = World::Current().Routines().WalkedCount();
    std::vector<Handle<CampObjectBase>> added = AddObjectsOutOfView(driver, count);
    const double with = FrameMilliseconds(driver);
    fmt::print(stderr,
               "bench: {:.3f} ms a frame with {} more objects out of view, {:.3f} ms without; a frame goes over {} "
               "renderers wherever it looks with them, {} without, and walks {} routines with them, {} without\n",
               with, added.size(), without, RenderSystem::Current().RenderersLookedAtEverywhere(), goneOverWithout,
               World::Current().Routines().WalkedCount(), walkedWithout);
    for (const Handle<CampObjectBase>& object : added) {
        if (object) object->Despawn();
    }
    driver.Wait(PoolsSettleSeconds);
    return with / without;
}

// Each figure is printed as soon as it is taken; a new one goes where its camp is in the state it needs, and into
// the table of docs/performance.md.
void Bench(Options options) {
    const Path dataDir = options.desktop.dataDir;
    options.desktop.startUtc = CopyLateGame(LateGameFolder, dataDir);
    const TemporaryFolder saved;
    DateTime stoppedAt;
    {
        Driver driver(options, std::cerr);
        const SeasonMoments moments = JoinSeasons(driver);
        fmt::print(stderr, "bench: the card season joined at {}, the camps measured at {}\n",
                   moments.joined.ToIso(TimeSpan::Zero()), moments.measured.ToIso(TimeSpan::Zero()));
        EnterLateCamp(driver);
        FillCamp(driver, LateCamp);
        Describe(driver);
        CheckSeasonsRun(driver);
        const double frame = FrameMilliseconds(driver);
        Print("frame_ms", frame);

        const double windowless = PeakMegabytes();
        const DrawFigures drawing = MeasureDrawing(driver);
        Print("draw_ratio", drawing.ratio);
        Print("draw_calls", static_cast<double>(drawing.calls));
        Print("frame_wall_ms_p99", drawing.wallP99);
        Print("sdl_wall_ms_p99", drawing.sdlP99);
        Print("hitches", drawing.hitches);
        Print("save_frame_ms_p99", drawing.saveP99);
        Print("save_ratio", SaveRatio(driver));
        Print("peak_mb", PeakMegabytes());
        Print("windowless_mb", windowless);
        {
            ShopButtonReach reach(driver);
            Print("shop_open_ms", ShopOpenMilliseconds(driver, reach));
            Print("shop_scroll_ms", ShopScrollMilliseconds(driver, reach));
            reach.PanBack();
        }
        stoppedAt = driver.GetClock().UtcNow();
        std::filesystem::copy(dataDir, saved.Root(), std::filesystem::copy_options::recursive);

        // These change the camp, and come last.
        const double again = FrameMilliseconds(driver);
        Print("offscreen_growth", OffscreenGrowth(driver, again));
        Print("object_us", ObjectMicroseconds(driver));

        // The second camp: the event's, at its fullest.
        EnterFullestEventCamp(driver);
        Describe(driver);
        CheckSeasonsRun(driver);
        Print("event_frame_ms", FrameMilliseconds(driver));
        driver.Quit();
        if (CountedErrors::Count() > 0) throw DriveError(fmt::format("unhandled errors: {}", CountedErrors::Count()));
    }
    Print("start_ms", MeasureStart(saved.Root(), stoppedAt, "start").reported);
    Print("start_wall_ms", MeasureStart(saved.Root(), stoppedAt, "start-window").wall * 1000);
}

/// The second process: it reaches the lobby of the saved game and says how much CPU that took.
void ReachLobby(const Options& options) {
    Driver driver(options, std::cerr);
    driver.Run("lobby");
    fmt::print("{:.2f}\n", CpuSeconds() * 1000);
    std::fflush(stdout);
    driver.Quit();
}

/// The same with a window: it draws every frame, and says so once it has drawn the lobby.
void ReachDrawnLobby(const Options& options) {
    Driver driver(options, std::cerr);
    GameWindow window("Quillmara", WindowSize, false);
    driver.App().GetWorld().SetScreenSize(window.SizeInPixels());
    DrawList list;
    constexpr int MostFrames = 45 * 600;
    for (int frame = 0;; ++frame) {
        window.PollInput();
        driver.Step();
        RenderSystem::Current().BuildDrawList(list);
        window.Show(list);
        if (driver.State("scene").AsString() == SceneLoader::LOBBY && driver.State("loaderPhase").IsNull()) break;
        if (frame == MostFrames) throw DriveError("the lobby is not reached");
    }
    window.ShowHandedOver();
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
            ReachLobby(options);
        } else if (mode == "start-window") {
            ReachDrawnLobby(options);
        } else if (mode == "make-late-game") {
            if (options.desktop.dataDir.empty()) throw std::runtime_error("make-late-game needs --data-dir");
            MakeLateGame(options, options.desktop.dataDir);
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
