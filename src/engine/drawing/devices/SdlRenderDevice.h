#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/drawing/RenderDevice.h"
#include "engine/drawing/devices/Atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

/// Draws through an SDL renderer, which must outlive it and have the size of the lists that it is given. Most pictures
/// share one atlas page, and so one draw call; a frame that shows more than a page holds draws from a second one. A
/// renderer that cannot blend premultiplied colour, as SDL's software one cannot, is given each frame as a finished
/// bitmap.
class SdlRenderDevice final : public RenderDevice {
public:
    /// `Render` and this throw `std::runtime_error` when SDL cannot make a texture.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    void Render(const DrawList& list) override;

    /// In the last frame.
    int DrawCalls() const { return _drawCalls; }
    /// Of the atlas page that most pictures are drawn from.
    Vec2Int PageSize() const { return _pages.front().atlas.PageSize(); }
    /// Atlas pages on the card: a second is made when what the frames show does not fit the largest page, and let go
    /// once nothing on it has been shown for a while.
    int Pages() const { return static_cast<int>(_pages.size()); }

private:
    using SdlTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// Where a batch's pixels are on the graphics card.
    struct Source {
        SDL_Texture* texture;
        Rect uv;
    };
    struct Page {
        Atlas atlas;
        SdlTexture texture;
        /// Since the page was last emptied or grown for want of room, counted up to the frames that make that long
        /// ago.
        int framesSinceEmptied;
        /// Between the last two emptyings, counted so too; as long ago when the page was last grown.
        int framesBetweenEmptyings;
        /// Since a picture on the page was last drawn or put on it.
        int framesIdle = 0;
    };
    /// Where a picture stands on the card.
    struct PageSlot {
        std::size_t page;
        Atlas::Slot slot;
    };
    /// A picture too large for the atlas.
    struct LoneTexture {
        SdlTexture texture;
        int framesToKeep;
        int framesIdle = 0;
    };

    SdlTexture MakeTexture(Vec2Int size) const;
    Source SourceOf(const DrawList& list, const DrawList::Batch& batch);
    bool IsOnCard(const TextureVariant& variant);
    std::shared_ptr<const Bitmap> PixelsToUpload(const DrawList& list, const DrawList::Batch& batch);
    Source Upload(const DrawList& list, const DrawList::Batch& batch);
    Page MakePage(Vec2Int size) const;
    std::optional<PageSlot> FindOnPage(const TextureVariant& variant);
    Source OnPage(const PageSlot& slot) const;
    /// Room on a page. When every page is full, the newest is emptied; one that what the frames show does not fit
    /// grows, up to the largest that the card takes, and then a second page is made beside it.
    PageSlot PlaceOnPage(const TextureVariant& variant, Vec2Int size, bool isShortLived);
    /// Whether what the frames show does not fit on the page that is full, rather than pictures no longer shown
    /// filling it.
    static bool IsPageTooSmall(const Page& page);
    /// Adds the batch to the latest run of its texture, when nothing queued after that run overlaps it on the screen:
    /// what does not overlap may be drawn in either order, and the frame then switches textures as seldom as it can.
    void Queue(const DrawList& list, const DrawList::Batch& batch);
    /// Draws the queued runs in their order.
    void Flush();
    void ShowBitmap(const Bitmap& bitmap);

    SDL_Renderer* _renderer;
    bool _canBlend = false;
    Vec2Int _largestPage;
    Vec2Int _firstPage;
    /// Pictures larger than this get textures of their own.
    Vec2 _largestOnPage;
    /// Counted with the gutter that each picture on the page has.
    Atlas::TallShelves _tallShelves;
    /// The first page is always there; it is empty when the renderer cannot blend.
    std::vector<Page> _pages;
    std::unordered_map<TextureVariant, LoneTexture, TextureVariant::Hash> _loneTextures;
    /// Pixels made with those of a batch before them in this frame, from the same read of the art.
    std::unordered_map<TextureVariant, std::shared_ptr<const Bitmap>, TextureVariant::Hash> _madeAhead;

    /// Triangles of one texture, drawn in one call, and the part of the screen they cover.
    struct Run {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        /// The first and last pixels whose middles each batch in it covers, and those of them all, as the screen
        /// counts them.
        std::vector<Rect> parts;
        Rect covered;
    };
    /// The texture of the batch queued last.
    SDL_Texture* _queuedTexture = nullptr;
    /// The first `_runsQueued` are queued; the rest keep their room for the frames after.
    std::vector<Run> _runs;
    std::size_t _runsQueued = 0;
    int _drawCalls = 0;
};
