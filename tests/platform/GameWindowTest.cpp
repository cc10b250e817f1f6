#include <SDL.h>
#include <dlfcn.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define QUILLMARA_LEAK_CHECKS
#endif
#endif
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/devices/SdlRenderDevice.h"
#include "platform/window/GameWindow.h"

namespace {

int Presents = 0;

}  // namespace

// The window's presents come here first, so that a test can count the pictures put on the screen.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    ++Presents;
    present(renderer);
}

namespace {

/// The one window open.
SDL_Window* Window() {
    for (Uint32 id = 1;; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
}

bool IsRenderer(std::string_view name) {
    SDL_Renderer* renderer = SDL_GetRenderer(Window());
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && name == info.name;
}

/// A window on SDL's display of no screen, drawn by the renderer named.
class GameWindowTest : public testing::TestWithParam<const char*> {
protected:
    GameWindowTest() {
#ifdef QUILLMARA_LEAK_CHECKS
        // The display's libraries keep some of what they allocate for good, and SDL unloads them before the end.
        __lsan_disable();
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    }

    ~GameWindowTest() override {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
#ifdef QUILLMARA_LEAK_CHECKS
        __lsan_enable();
#endif
    }

    /// Nothing when the renderer cannot be had here.
    static std::unique_ptr<GameWindow> Open() {
        try {
            return std::make_unique<GameWindow>("Quillmara", Vec2Int(320, 200), false);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }

    /// Nothing as well when the renderer draws in software, which keeps no atlas page.
    std::unique_ptr<GameWindow> OpenWithPage() const {
        std::unique_ptr<GameWindow> window = Open();
        if (!window || !IsRenderer(GetParam()) || std::string_view(GetParam()) == "software") return nullptr;
        return window;
    }

    struct Shown {
        Sprite picture;
        Pixel colour;
    };

    static constexpr int Columns = 6;

    /// Sets of pictures that each nearly fill a square page of that width, as a zoom's halvings of a camp's art do:
    /// two to a shelf of 112 rows, with their gutters, on every shelf.
    static std::vector<std::vector<Shown>> Halvings(int width, std::size_t count) {
        std::vector<std::vector<Shown>> halvings(count);
        for (int i = 0; i < 2 * (width / 112); ++i) {
            for (std::size_t halving = 0; halving < count; ++halving) {
                const Pixel colour{.b = static_cast<std::uint8_t>(40 + 90 * halving),
                                   .g = static_cast<std::uint8_t>(20 + i * 5),
                                   .r = 160,
                                   .a = 255};
                halvings[halving].push_back({Sprite::FromBitmap(Bitmap({width / 2 - 24, 100}, colour)), colour});
            }
        }
        return halvings;
    }

    static Vec2 CellFor(const std::vector<Shown>& shown) {
        // The last row may be part filled.
        const std::size_t rows = (shown.size() + Columns - 1) / Columns;
        return {320.0f / Columns, 200.0f / static_cast<float>(rows)};
    }

    /// Draws each picture at its own size, clipped to a cell of a grid across the window.
    void DrawInCells(SdlRenderDevice& device, const std::vector<Shown>& shown) {
        const Vec2 cell = CellFor(shown);
        list.Reset({320, 200});
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::size_t row = i / Columns;
            const Vec2 corner(static_cast<float>(i % Columns) * cell.x, static_cast<float>(row) * cell.y);
            list.PushClip(Rect::FromSize(corner, cell));
            list.DrawStretched(shown[i].picture, Rect::FromSize(corner, Vec2(shown[i].picture.Size())), {});
            list.PopClip();
        }
        device.Render(list);
    }

    /// Draws them so, and checks the colour at each cell's middle.
    void ShowInCells(SdlRenderDevice& device, const std::vector<Shown>& shown, const std::string& frame) {
        DrawInCells(device, shown);
        const Vec2 cell = CellFor(shown);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // The list counts rows from the bottom, the window from the top.
            const std::size_t row = i / Columns;
            const SDL_Rect spot{static_cast<int>((static_cast<float>(i % Columns) + 0.5f) * cell.x),
                                static_cast<int>(200 - (static_cast<float>(row) + 0.5f) * cell.y), 1, 1};
            std::uint8_t rgba[4] = {};
            ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(Window()), &spot, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0)
                << SDL_GetError();
            EXPECT_EQ((std::array<int, 3>{rgba[0], rgba[1], rgba[2]}),
                      (std::array<int, 3>{shown[i].colour.r, shown[i].colour.g, shown[i].colour.b}))
                << "picture " << i << " of " << frame;
        }
    }

    /// Two halvings, drawn by turns in cells for a few frames, fill two pages; gives them in that order.
    std::vector<Shown> FillTwoPages(SdlRenderDevice& device) {
        const std::vector<std::vector<Shown>> halvings = Halvings(device.PageSize().x, 2);
        std::vector<Shown> byTurns;
        for (std::size_t i = 0; i < halvings[0].size(); ++i) {
            byTurns.push_back(halvings[0][i]);
            byTurns.push_back(halvings[1][i]);
        }
        for (int frame = 0; frame < 8; ++frame) ShowInCells(device, byTurns, "frame " + std::to_string(frame));
        return byTurns;
    }

    DrawList list{Vec2Int(320, 200)};
};

TEST_P(GameWindowTest, EveryFrameReachesTheScreenAndNoneTwice) {
    const std::unique_ptr<GameWindow> window = Open();
    if (!window || !IsRenderer(GetParam())) GTEST_SKIP() << GetParam() << " cannot draw on this machine";
    const bool isHandedOver = std::string_view(GetParam()).starts_with("opengl");
    Presents = 0;

    window->Show(list);
    EXPECT_EQ(Presents, isHandedOver ? 0 : 1) << "one frame in";
    window->Show(list);
    EXPECT_EQ(Presents, isHandedOver ? 1 : 2) << "two frames in";

    // A resize makes the software renderer's surface anew, so a picture drawn before it would be lost.
    SDL_SetWindowSize(Window(), 400, 300);
    window->PollInput();
    window->Show(list);
    EXPECT_EQ(Presents, isHandedOver ? 2 : 3) << "a frame after a resize";

    window->ShowHandedOver();
    window->ShowHandedOver();
    EXPECT_EQ(Presents, 3) << "the last frame, shown once";

    window->Show(list);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    window->PollInput();
    window->ShowHandedOver();
    EXPECT_EQ(Presents, isHandedOver ? 3 : 4) << "a frame before a reset";
}

// Twelve pictures as wide as half the page and as high as a lone texture may be take six shelves, one more than the
// first page holds; the page grows in the frame that needs them, and each shows whole in that frame and the next.
TEST_P(GameWindowTest, PicturesThatOverflowTheFirstPageAreDrawnWholeOnTheGrownPage) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    constexpr Vec2Int Cells{4, 3};
    constexpr Vec2 Cell{80, 66};
    std::vector<Sprite> pictures;
    std::vector<Pixel> colours;
    for (int i = 0; i < Cells.x * Cells.y; ++i) {
        const auto level = static_cast<std::uint8_t>(40 + i * 18);
        colours.push_back({.b = static_cast<std::uint8_t>(255 - level), .g = level, .r = 200, .a = 255});
        pictures.push_back(Sprite::FromBitmap(Bitmap({1000, 300}, colours.back())));
    }
    SDL_Renderer* renderer = SDL_GetRenderer(Window());
    for (int frame = 0; frame < 2; ++frame) {
        list.Reset({320, 200});
        for (int i = 0; i < Cells.x * Cells.y; ++i) {
            const int column = i % Cells.x;
            const int row = i / Cells.x;
            const Vec2 corner(static_cast<float>(column) * Cell.x, static_cast<float>(row) * Cell.y);
            // At its own size, so that it goes to the card whole, not halved; its cell shows a part of it.
            list.PushClip(Rect::FromSize(corner, Cell));
            list.DrawStretched(pictures[i], Rect::FromSize(corner, {1000, 300}), {});
            list.PopClip();
        }
        window->Show(list);
        for (int i = 0; i < Cells.x * Cells.y; ++i) {
            // The list counts rows from the bottom, the window from the top.
            const int column = i % Cells.x;
            const int row = i / Cells.x;
            const Vec2 centre(static_cast<float>(column) * Cell.x + Cell.x / 2,
                              200 - (static_cast<float>(row) * Cell.y + Cell.y / 2));
            const SDL_Rect spot{static_cast<int>(centre.x), static_cast<int>(centre.y), 1, 1};
            std::uint8_t rgba[4] = {};
            ASSERT_EQ(SDL_RenderReadPixels(renderer, &spot, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0) << SDL_GetError();
            EXPECT_EQ((std::array<int, 3>{rgba[0], rgba[1], rgba[2]}),
                      (std::array<int, 3>{colours[i].r, colours[i].g, colours[i].b}))
                << "picture " << i << " in frame " << frame;
        }
    }
}

// A page full of pictures that have gone idle between those still shown is emptied and filled again with what the
// frame shows, rather than grown: a frame shows every other shelf of the last frame's pictures and two pictures higher
// than any idle shelf, and needs little more than half the page.
TEST_P(GameWindowTest, APageLeftInPiecesByIdlePicturesIsUsedAgainRatherThanGrown) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const Vec2Int page = device.PageSize();
    // Two to a shelf; a shelf of the low ones is 112 rows high, with their gutters.
    const Vec2Int low{page.x / 2 - 24, 100};
    const Vec2Int high{page.x / 2 - 24, 180};
    const int shelves = page.y / 112;

    std::vector<Shown> lows;
    for (int i = 0; i < 2 * shelves; ++i) {
        const auto level = static_cast<std::uint8_t>(30 + i * 9);
        const Pixel colour{.b = level, .g = static_cast<std::uint8_t>(255 - level), .r = 90, .a = 255};
        lows.push_back({Sprite::FromBitmap(Bitmap(low, colour)), colour});
    }
    std::vector<Shown> later;
    for (int i = 0; i < 2 * shelves; i += 4) {
        later.push_back(lows[i]);
        later.push_back(lows[i + 1]);
    }
    for (const std::uint8_t level : {70, 170}) {
        const Pixel colour{.b = 220, .g = 60, .r = level, .a = 255};
        later.push_back({Sprite::FromBitmap(Bitmap(high, colour)), colour});
    }

    ShowInCells(device, lows, "the first frame");
    for (const char* frame : {"the frame that finds the page full", "the frame after it"}) {
        ShowInCells(device, later, frame);
        EXPECT_EQ(device.PageSize(), page) << frame;
    }
}

// Textures made, filled and let go between draws from the page leave the renderer drawing from the right one: a
// picture too large for the page gets a texture of its own mid-frame, a new picture goes onto the page after it, and
// the lone textures, gone idle, are freed before the page is drawn again.
TEST_P(GameWindowTest, TexturesMadeFilledAndFreedBetweenDrawsLeaveEachDrawnFromItsOwn) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const auto shown = [](Vec2Int size, Pixel colour) {
        return Shown{Sprite::FromBitmap(Bitmap(size, colour)), colour};
    };
    const Shown small = shown({60, 200}, {.b = 40, .g = 60, .r = 200, .a = 255});
    const Shown tall = shown({60, 400}, {.b = 50, .g = 190, .r = 30, .a = 255});
    const Shown otherTall = shown({60, 400}, {.b = 210, .g = 80, .r = 70, .a = 255});
    const Shown later = shown({60, 200}, {.b = 30, .g = 200, .r = 220, .a = 255});

    ShowInCells(device, {small, tall}, "the first frame");
    ShowInCells(device, {small, otherTall, later, small}, "the frame that makes a texture and fills the page");
    for (const char* frame : {"the frame after the lone ones went idle", "the frame after they were freed"}) {
        ShowInCells(device, {later, small}, frame);
    }
}

// Three tall pictures of different heights, the lowest first, stand side by side on one shelf, so that low pictures
// filling the rest of the page still fit on it: shelves of the tall ones' own heights would need 432 rows more.
TEST_P(GameWindowTest, TallPicturesOfManyHeightsShareAShelfAndThePageHoldsTheRest) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const Vec2Int page = device.PageSize();
    ASSERT_EQ(page.x, 2048) << "the sizes below are for a page of 2048 columns";
    // The highest a picture on that page may be is 307 rows, which takes a shelf of 320 with its gutter.
    std::vector<Vec2Int> sizes{{204, 192}, {396, 210}, {371, 304}};
    // Two to a shelf, 160 rows with their gutters, down to the page's foot.
    for (int top = 320; top + 160 <= page.y; top += 160) sizes.insert(sizes.end(), 2, {page.x / 2 - 2, 158});

    std::vector<Shown> shown;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto level = static_cast<std::uint8_t>(20 + i * 12);
        const Pixel colour{.b = 180, .g = static_cast<std::uint8_t>(255 - level), .r = level, .a = 255};
        shown.push_back({Sprite::FromBitmap(Bitmap(sizes[i], colour)), colour});
    }
    for (const char* frame : {"the first frame", "the frame after it"}) {
        ShowInCells(device, shown, frame);
        EXPECT_EQ(device.PageSize(), page) << frame;
        EXPECT_EQ(device.DrawCalls(), 1) << frame;
    }
}

// Every tenth frame a picture that stays shown for a while shares a shelf with pictures shown in that frame only, as
// a label beside the texts of a clock does, so that no shelf goes idle and the page fills again and again a few
// seconds after it was emptied, with a fifth of it shown. It is emptied each time and keeps its size, and every
// picture shows whole.
TEST_P(GameWindowTest, APageFilledByPicturesNoLongerShownBesideOnesStillShownKeepsItsSize) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const Vec2Int page = device.PageSize();
    // Eight to a shelf of 64 rows, with their gutters.
    constexpr int ToAShelf = 8;
    const Vec2Int size{page.x / ToAShelf - 2, 50};
    const int shelves = page.y / 64;
    // Longer than the page takes to fill, so that each shelf is still in use when the page is full.
    const int stepsKept = shelves + 3;
    constexpr int FramesToAStep = 10;

    int made = 0;
    const auto picture = [&] {
        ++made;
        const Pixel colour{.b = 180,
                           .g = static_cast<std::uint8_t>(30 + made * 11 % 200),
                           .r = static_cast<std::uint8_t>(30 + made * 37 % 200),
                           .a = 255};
        return Shown{Sprite::FromBitmap(Bitmap(size, colour)), colour};
    };
    std::vector<Shown> kept;
    for (int step = 0; step < 3 * shelves; ++step) {
        if (kept.size() == static_cast<std::size_t>(stepsKept)) kept.erase(kept.begin());
        kept.push_back(picture());
        std::vector<Shown> shown = kept;
        for (int i = 1; i < ToAShelf; ++i) shown.push_back(picture());
        ShowInCells(device, shown, "step " + std::to_string(step));
        ASSERT_EQ(device.PageSize(), page) << "step " << step;
        for (int frame = 1; frame < FramesToAStep; ++frame) DrawInCells(device, kept);
    }
}

// A frame shows other pictures than the frames before it, as a zoom shows the art at other halvings or a tab other
// cards, on a page emptied a few frames before. The page is full with the last frame's pictures and this one's, but
// no frame shows more than the page holds with room to spare once emptied. It is emptied and keeps its size, and every
// picture shows whole. Full again in the frame after an emptying, it cannot hold two frames one after the other, and
// grows rather than be emptied every frame.
TEST_P(GameWindowTest, APageFullOfTwoFramesIsEmptiedWhileEachFitsItAndGrownWhenFullAgainAtOnce) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    int made = 0;
    const auto pictures = [&made](int count, Vec2Int size) {
        std::vector<Shown> shown;
        for (int i = 0; i < count; ++i, ++made) {
            const Pixel colour{.b = static_cast<std::uint8_t>(40 + made * 23 % 200),
                               .g = static_cast<std::uint8_t>(30 + made * 41 % 200),
                               .r = 160,
                               .a = 255};
            shown.push_back({Sprite::FromBitmap(Bitmap(size, colour)), colour});
        }
        return shown;
    };
    struct Case {
        const char* what;
        // Of the page's shelves, two pictures to each; a shelf of them is 112 rows high, with their gutters.
        int shelvesInNine;
        bool fillsShelves;
        // Of the second set, the first of which empties the page.
        int secondFrames = 4;
        bool grows = false;
    };
    for (const Case& c :
         {Case{"each frame under half the page", 5, true}, Case{"each frame over half the page", 6, true},
          // Two to a shelf of less than three quarters filled, as a popup's art leaves them.
          Case{"each frame most of what fills the page", 7, false},
          // Nothing else grows it here: on the full page, neither the second set's last shelves nor the third set's
          // first show two thirds of the page or seven eighths of its pictures.
          Case{"the third set in the frame after the emptying", 7, true, 1, true}}) {
        SdlRenderDevice device(SDL_GetRenderer(Window()));
        const Vec2Int page = device.PageSize();
        const Vec2Int size{c.fillsShelves ? page.x / 2 - 24 : page.x / 3 + 10, 100};
        const int eachFrame = page.y / 112 * c.shelvesInNine / 9;
        const std::vector<Shown> before = pictures(2 * eachFrame, size);
        const std::vector<Shown> shown = pictures(2 * eachFrame, size);
        const std::vector<Shown> after = pictures(2 * eachFrame, size);
        // The second frame finds the page full and empties it.
        ShowInCells(device, before, std::string(c.what) + ", the first frame");
        for (int frame = 0; frame < c.secondFrames; ++frame)
            ShowInCells(device, shown, c.what + (", frame " + std::to_string(frame)));
        ASSERT_EQ(device.PageSize(), page) << c.what;
        for (const char* frame : {", the frame that finds the page full again", ", the frame after it"}) {
            ShowInCells(device, after, c.what + std::string(frame));
            EXPECT_EQ(device.PageSize() != page, c.grows) << c.what << frame;
        }
    }
}

// Two sets of pictures, each over half the page and together more than it holds, shown by turns every frame or every
// few: the page grows rather than be emptied at every turn, and each picture shows whole.
TEST_P(GameWindowTest, TwoSetsShownByTurnsThatThePageCannotHoldTogetherGrowIt) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    for (const int framesOfATurn : {1, 2, 5}) {
        SdlRenderDevice device(SDL_GetRenderer(Window()));
        const Vec2Int page = device.PageSize();
        std::array<std::vector<Shown>, 2> sets;
        // Two to a shelf, on two thirds of the page's shelves.
        for (int i = 0; i < 2 * (page.y / 112) * 2 / 3; ++i) {
            for (std::size_t set = 0; set < sets.size(); ++set) {
                const Pixel colour{.b = static_cast<std::uint8_t>(40 + 160 * set),
                                   .g = static_cast<std::uint8_t>(20 + i * 11),
                                   .r = 160,
                                   .a = 255};
                sets[set].push_back({Sprite::FromBitmap(Bitmap({page.x / 2 - 24, 100}, colour)), colour});
            }
        }
        for (int frame = 0; frame < 6 * framesOfATurn; ++frame) {
            ShowInCells(device, sets[frame / framesOfATurn % 2],
                        std::to_string(framesOfATurn) + " frames a turn, frame " + std::to_string(frame));
        }
        EXPECT_NE(device.PageSize(), page) << framesOfATurn << " frames a turn";
    }
}

// A zoom out and back over a camp, each set of pictures standing for the camp's art at one halving: each nearly fills
// a square page by itself, and the frames of one halving follow those of the last. The page keeps its size, a second
// page beside it takes the next halving's art, each frame draws every picture whole in a call for each page, and the
// second page is let go once the frames show what the first holds alone, as a screen over the camp does.
TEST_P(GameWindowTest, AZoomOverACampThatFillsThePageDrawsFromASecondPageRatherThanGrowIt) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const int width = device.PageSize().x;
    const int eachSet = 2 * (width / 112);
    const std::vector<std::vector<Shown>> halvings = Halvings(width, 4);
    constexpr int FramesAtAHalving = 4;
    const std::vector<std::size_t> zoom{0, 1, 2, 1, 0, 1, 2, 1, 0};
    for (std::size_t step = 0; step < zoom.size(); ++step) {
        for (int frame = 0; frame < FramesAtAHalving; ++frame) {
            const std::string what = "step " + std::to_string(step) + ", frame " + std::to_string(frame);
            ShowInCells(device, halvings[zoom[step]], what);
            ASSERT_EQ(device.PageSize().x, width) << what;
            ASSERT_LE(device.PageSize().y, width) << what;
            ASSERT_LE(device.Pages(), 2) << what;
            // The first frames of a halving flush what they drew before they empty or grow a page.
            if (frame == FramesAtAHalving - 1) EXPECT_LE(device.DrawCalls(), device.Pages()) << what;
        }
    }
    EXPECT_EQ(device.Pages(), 2);
    const std::vector<Shown> screen(halvings[3].begin(), halvings[3].begin() + eachSet / 3);
    for (int frame = 0; frame < 700; ++frame) DrawInCells(device, screen);
    EXPECT_EQ(device.Pages(), 1);
    ShowInCells(device, screen, "a screen after the zoom");
    EXPECT_EQ(device.DrawCalls(), 1);
}

// Two pages hold a zoom's art: a frame that draws from them by turns makes a call for each page where what it draws
// does not overlap, and keeps its order where it does.
TEST_P(GameWindowTest, AFrameFromTwoPagesSwitchesPagesOnlyWhereItsPicturesOverlap) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const int eachSet = 2 * (device.PageSize().x / 112);
    const std::vector<Shown> byTurns = FillTwoPages(device);
    ASSERT_EQ(device.Pages(), 2);
    EXPECT_EQ(device.DrawCalls(), 2);
    // The same pictures, each first drawn beside one from the other page.
    const std::vector<Shown> firstRun(byTurns.begin(), byTurns.begin() + eachSet);
    const std::vector<Shown> secondRun(byTurns.begin() + eachSet, byTurns.end());
    std::vector<Shown> mixed;
    for (int i = 0; i < eachSet; ++i) {
        mixed.push_back(firstRun[i]);
        mixed.push_back(secondRun[i]);
    }
    ShowInCells(device, mixed, "the pages by turns");
    EXPECT_EQ(device.DrawCalls(), 2);

    // All of them one over another at the same place: the last drawn shows.
    list.Reset({320, 200});
    for (const Shown& shown : mixed)
        list.DrawStretched(shown.picture, Rect::FromSize(Vec2(0), Vec2(shown.picture.Size())), {});
    device.Render(list);
    std::uint8_t rgba[4] = {};
    const SDL_Rect spot{20, 180, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(Window()), &spot, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0);
    EXPECT_EQ((std::array<int, 3>{rgba[0], rgba[1], rgba[2]}),
              (std::array<int, 3>{mixed.back().colour.r, mixed.back().colour.g, mixed.back().colour.b}));
    EXPECT_GT(device.DrawCalls(), 2);
}

// Pictures from two pages, turned, clipped and with a plain rectangle among them: each part of the window shows the
// last drawn there, however the device gathers the pages' pictures into calls.
TEST_P(GameWindowTest, PicturesFromTwoPagesOverlappingByTheirTurnedOrClippedShapesKeepTheirOrder) {
    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const std::vector<Shown> byTurns = FillTwoPages(device);
    ASSERT_EQ(device.Pages(), 2);
    // Two pictures drawn one over the other take one call when they share a page.
    const auto callsOver = [&](const Shown& under, const Shown& over) {
        list.Reset({320, 200});
        for (const Shown* shown : {&under, &over})
            list.DrawStretched(shown->picture, Rect::FromSize(Vec2(0), Vec2(shown->picture.Size())), {});
        device.Render(list);
        return device.DrawCalls();
    };
    const Shown& first = byTurns.front();
    const auto same = std::ranges::find_if(byTurns.begin() + 1, byTurns.end(),
                                           [&](const Shown& shown) { return callsOver(first, shown) == 1; });
    const auto other = std::ranges::find_if(byTurns, [&](const Shown& shown) { return callsOver(first, shown) == 2; });
    ASSERT_NE(same, byTurns.end());
    ASSERT_NE(other, byTurns.end());
    ASSERT_EQ(device.Pages(), 2);

    struct Drawn {
        const Shown* shown;
        Rect clip;
        float degrees;
    };
    const Color plain{0.1f, 0.9f, 0.3f, 1};
    // From the bottom left, in the list's pixels: `first` over the left half; `other` turned, its upright box
    // reaching past the middle; `same` over the right of that; a plain rectangle; and `first` again over its top.
    const std::vector<Drawn> drawn{{&first, {{0, 0}, {160, 200}}, 0},
                                   {&*other, {{100, 40}, {230, 160}}, 30},
                                   {&*same, {{200, 0}, {320, 200}}, 0},
                                   {nullptr, {{140, 120}, {260, 180}}, 0},
                                   {&first, {{240, 150}, {320, 200}}, 0}};
    list.Reset({320, 200});
    for (const Drawn& each : drawn) {
        list.PushClip(each.clip);
        if (!each.shown) {
            list.DrawRect(each.clip, {}, {.tint = plain});
        } else {
            const Vec2 size(each.shown->picture.Size());
            list.DrawStretched(each.shown->picture, Rect::FromSize(-size / 2.0f, size),
                               Affine::From(each.clip.Centre(), each.degrees, Vec2(1)));
        }
        list.PopClip();
    }
    device.Render(list);
    EXPECT_EQ(device.Pages(), 2);
    const Pixel plainPixel = Pixel::From(plain);
    const struct {
        Vec2Int at;
        Pixel colour;
    } spots[] = {{{50, 100}, first.colour},  {{130, 100}, other->colour}, {{215, 100}, same->colour},
                 {{290, 60}, same->colour},  {{150, 150}, plainPixel},    {{230, 140}, plainPixel},
                 {{250, 170}, first.colour}, {{300, 190}, first.colour}};
    for (const auto& [at, colour] : spots) {
        std::uint8_t rgba[4] = {};
        const SDL_Rect spot{at.x, 200 - 1 - at.y, 1, 1};
        ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(Window()), &spot, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0)
            << SDL_GetError();
        EXPECT_EQ((std::array<int, 3>{rgba[0], rgba[1], rgba[2]}), (std::array<int, 3>{colour.r, colour.g, colour.b}))
            << "at " << at.x << ", " << at.y;
    }
}

// What a late camp's frames put on the page while an object is dragged across it, in the order that they come: art,
// and "t" before a text. The first page holds all of it shown at once, so that such a camp never empties or grows it;
// its shelves end on the page's last row, so a page any lower, or one more shelf beside them, grows.
TEST_P(GameWindowTest, TheFirstPageHoldsWhatALateCampShows) {
    std::istringstream sizes(
        "312x153 263x129 396x210 183x115 183x94 183x94 25x20 183x115 183x94 180x180 159x82 80x80 75x66 30x50 60x48 "
        "31x30 78x46 59x43 54x73 61x60 60x89 64x69 84x74 60x35 54x58 66x78 37x43 61x54 69x84 51x92 33x41 62x63 45x54 "
        "21x23 48x45 61x69 87x109 24x38 57x84 26x29 110x133 78x73 78x75 45x47 36x85 57x81 33x50 81x39 31x55 66x50 "
        "73x72 54x57 41x63 17x21 75x77 45x48 60x62 60x56 36x56 68x76 62x68 36x45 50x45 39x85 27x19 30x31 61x58 15x25 "
        "56x21 43x29 36x36 56x73 44x32 61x66 92x122 60x45 26x27 32x38 69x73 50x48 48x85 62x56 51x42 78x98 27x29 81x81 "
        "69x139 54x43 15x18 19x22 85x100 27x31 102x126 53x95 54x80 25x24 60x46 64x57 36x59 122x146 45x29 57x58 45x35 "
        "16x22 48x61 204x192 62x108 53x71 369x302 71x60 96x42 18x22 35x43 96x33 28x50 165x180 26x48 53x42 62x67 43x46 "
        "48x55 73x51 28x19 108x112 60x64 49x50 88x106 63x53 55x58 74x50 52x73 74x90 49x59 57x48 58x58 29x68 48x44 "
        "34x52 45x58 70x87 24x24 94x101 18x18 9x9 96x96 96x96 96x96 96x72 t174x23 64x40 t243x19 39x43 77x86 96x96 "
        "t48x24 96x96 t69x25 36x32 t23x16 96x96 t64x23 32x32 28x28 78x78 t83x22 t6x16 96x96 t65x24 120x114 t17x16 "
        "48x48 t80x18 96x96 t51x27 t23x16 t1x1 40x22 96x96 t49x26 40x22 96x96 t35x26 40x22 96x96 t49x26 64x64 28x28 "
        "64x64 48x48 64x64 56x56 96x96 65x91 t119x43 48x30 t39x20 48x48 64x78 t137x21 t56x22 96x96 t44x24 96x96 t74x26 "
        "44x24 80x80 68x46 t208x22 t319x37 28x28 96x72 t35x21 48x48 t22x26 64x52 28x28 t182x23 96x96 96x122 t163x21 "
        "24x13 17x11 32x20 t185x16 130x130 57x84 62x44 16x9 t80x18 24x13 51x80 21x12");
    std::vector<Shown> shown;
    for (std::string size; sizes >> size;) {
        const bool isText = size.front() == 't';
        Vec2Int pixels;
        ASSERT_EQ(std::sscanf(size.c_str() + (isText ? 1 : 0), "%dx%d", &pixels.x, &pixels.y), 2) << size;
        const auto level = static_cast<std::uint8_t>(shown.size() * 7 % 200 + 40);
        const Pixel colour{.b = 120, .g = level, .r = static_cast<std::uint8_t>(255 - level), .a = 255};
        // Art is read again whenever a device asks for it; a text's picture is held.
        const auto texture = isText ? std::make_shared<Texture>(Bitmap(pixels, colour))
                                    : std::make_shared<Texture>(pixels, [=] { return Bitmap(pixels, colour); });
        shown.push_back({Sprite(texture, Rect::FromSize({0, 0}, Vec2(pixels))), colour});
    }
    ASSERT_EQ(shown.size(), 232U);

    const std::unique_ptr<GameWindow> window = OpenWithPage();
    if (!window) GTEST_SKIP() << GetParam() << " keeps no atlas page on this machine";
    SdlRenderDevice device(SDL_GetRenderer(Window()));
    const Vec2Int page = device.PageSize();
    ASSERT_EQ(page.x, 2048) << "the sizes are for a page of 2048 columns";
    for (const char* frame : {"the first frame", "the frame after it"}) {
        DrawInCells(device, shown);
        EXPECT_EQ(device.PageSize(), page) << frame;
        EXPECT_EQ(device.DrawCalls(), 1) << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, GameWindowTest, testing::Values("software", "opengl", "opengles2"));

// A machine without OpenGL still gets a window, drawn in software, whether SDL chooses the renderer or is told to take
// OpenGL: the window is first asked for with OpenGL, and that cannot be had there.
TEST(GameWindowWithoutOpenGlTest, OpensAndDrawsInSoftware) {
#ifdef QUILLMARA_LEAK_CHECKS
    __lsan_disable();
#endif
    // Where SDL looks for the libraries of OpenGL and of its embedded form: neither is there.
    constexpr std::array<const char*, 2> Libraries{"SDL_VIDEO_GL_DRIVER", "SDL_VIDEO_EGL_DRIVER"};
    for (const char* library : Libraries) setenv(library, "/nowhere/libnone.so", 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    for (const char* asked : {static_cast<const char*>(nullptr), "opengl"}) {
        const char* what = asked ? asked : "no renderer asked for";
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, asked);
        try {
            GameWindow window("Quillmara", Vec2Int(320, 200), false);
            EXPECT_TRUE(IsRenderer("software")) << what;
            Presents = 0;
            window.Show(DrawList(Vec2Int(320, 200)));
            EXPECT_EQ(Presents, 1) << what;
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << what << ": " << error.what();
        }
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    for (const char* library : Libraries) unsetenv(library);
#ifdef QUILLMARA_LEAK_CHECKS
    __lsan_enable();
#endif
}

}  // namespace
