#include "engine/drawing/devices/SdlRenderDevice.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/drawing/Texture.h"
#include "engine/drawing/devices/SoftwareRenderDevice.h"

namespace {

/// The atlas page starts half as high as it is wide: 8 MB on the card, not 64. A late camp's frames fill it to its last
/// row while an object is dragged across it; the start's popups and the lobby outgrow it in their first frames. A
/// page that what the frames show does not fit grows to a square. A square page of 2048 holds what a frame shows but at
/// a zoom out over a camp, which nearly fills it by itself: a second page, made then and let go when no longer drawn
/// from, takes the rest. It costs a draw call at each change of page in a frame, where one page of 4096 would hold all
/// on 64 MB.
constexpr Vec2Int FirstPageSize{2048, 1024};
constexpr int PageSide = 2048;
constexpr std::size_t MostPages = 2;
/// A page beside the first that nothing has been drawn from for this long is let go.
constexpr int FramesToKeepAPage = 600;
/// A picture gets a texture of its own when it is wider or higher than this share of a square page of the first
/// page's width: a few large pictures, such as a popup's backdrop, would otherwise take shelves that the many small
/// ones of a frame need, and the page would grow for them.
constexpr Vec2 LargestShareOfPage{0.5f, 0.15f};
/// Pictures higher than this share of that page's width, such as a card's art or a creature shown large, are few in a
/// frame and of many heights; they share shelves as high as the highest picture on the page, where shelves of their
/// own heights would each take a band across the page for one or two of them.
constexpr float TallShareOfPage = 0.09f;
constexpr int FramesToKeepArt = 600;
/// A page that is full again this soon after it was emptied is too small for what the frames show, and grows, when a
/// frame shows more than two thirds of it or nearly all that is on it. Else pictures no longer shown fill it, and it
/// is emptied again: a tall window's popup over the camp shows more than half of a square page of 2048 in one frame,
/// and the page holds that with room to spare.
constexpr int FramesBeforeEmptyingAgain = 600;
/// Two sets of pictures that the page cannot hold together, shown by turns this often or more, would empty it at every
/// turn: each frame alone looks small beside what is on the page.
constexpr int FramesOfATurn = 15;
constexpr Rect WholeTexture{{0, 0}, {1, 1}};

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Vec2Int PageSizeFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const auto side = [](int limit) { return limit > 0 ? std::min(limit, PageSide) : PageSide; };
    return {side(info.max_texture_width), side(info.max_texture_height)};
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the page.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded(bitmap.Size() + 2);
    if (bitmap.IsEmpty()) return padded;
    for (int row = 0; row < padded.Height(); ++row) {
        const Pixel* source = &bitmap.At(0, std::clamp(row - 1, 0, bitmap.Height() - 1));
        std::copy_n(source, bitmap.Width(), &padded.At(1, row));
        padded.At(0, row) = source[0];
        padded.At(padded.Width() - 1, row) = source[bitmap.Width() - 1];
    }
    return padded;
}

void CopyPixels(const Bitmap& bitmap, SDL_Texture* texture, Vec2Int corner = {0, 0}) {
    const SDL_Rect area{corner.x, corner.y, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(texture, &area, bitmap.Bytes(), bitmap.BytesPerRow());
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : _renderer(renderer),
      _canBlend(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0),
      _largestPage(PageSizeFor(renderer)),
      _firstPage(glm::min(_largestPage, FirstPageSize)),
      _largestOnPage(Vec2(glm::min(_largestPage, Vec2Int(FirstPageSize.x))) * LargestShareOfPage),
      _tallShelves{
          .from = static_cast<int>(static_cast<float>(std::min(_largestPage.x, FirstPageSize.x)) * TallShareOfPage),
          .highest = static_cast<int>(_largestOnPage.y) + 2} {
    _pages.push_back(_canBlend ? MakePage(_firstPage)
                               : Page{Atlas(_firstPage, _tallShelves), SdlTexture(nullptr, SDL_DestroyTexture), 0, 0});
    _pages.front().framesSinceEmptied = FramesBeforeEmptyingAgain;
}

SdlRenderDevice::~SdlRenderDevice() = default;

void SdlRenderDevice::Render(const DrawList& list) {
    _drawCalls = 0;
    const Pixel background = Pixel::From(list.Background());
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(_renderer);
    if (!_canBlend) return ShowBitmap(RenderToBitmap(list));

    for (Page& page : _pages) {
        page.atlas.BeginFrame();
        page.framesSinceEmptied = std::min(page.framesSinceEmptied + 1, FramesBeforeEmptyingAgain);
        ++page.framesIdle;
    }
    for (auto& [variant, lone] : _loneTextures) ++lone.framesIdle;
    for (const DrawList::Batch& batch : list.Batches()) Queue(list, batch);
    Flush();
    _madeAhead.clear();
    _queuedTexture = nullptr;
    if (_pages.size() > 1 && _pages.back().framesIdle > FramesToKeepAPage) _pages.pop_back();
    std::erase_if(_loneTextures, [](const auto& entry) { return entry.second.framesIdle > entry.second.framesToKeep; });
}

SdlRenderDevice::SdlTexture SdlRenderDevice::MakeTexture(Vec2Int size) const {
    SdlTexture texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                       SDL_DestroyTexture);
    if (!texture) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), _canBlend ? PremultipliedBlend() : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // Making a texture turns the fixed pipeline's texturing off behind the back of SDL's OpenGL renderer, which still
    // believes it on and would draw what follows untextured. Binding the texture and letting it go tells it.
    if (SDL_GL_BindTexture(texture.get(), nullptr, nullptr) == 0) SDL_GL_UnbindTexture(texture.get());
    return texture;
}

SdlRenderDevice::Page SdlRenderDevice::MakePage(Vec2Int size) const {
    return {Atlas(size, _tallShelves), MakeTexture(size), 0, FramesBeforeEmptyingAgain};
}

std::optional<SdlRenderDevice::PageSlot> SdlRenderDevice::FindOnPage(const TextureVariant& variant) {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (const std::optional<Atlas::Slot> slot = _pages[i].atlas.Find(variant)) {
            _pages[i].framesIdle = 0;
            return PageSlot{i, *slot};
        }
    }
    return std::nullopt;
}

SdlRenderDevice::Source SdlRenderDevice::SourceOf(const DrawList& list, const DrawList::Batch& batch) {
    const TextureVariant variant(batch);
    if (const auto slot = FindOnPage(variant)) return OnPage(*slot);
    const auto lone = _loneTextures.find(variant);
    if (lone == _loneTextures.end()) return Upload(list, batch);
    lone->second.framesIdle = 0;
    return {lone->second.texture.get(), WholeTexture};
}

bool SdlRenderDevice::IsOnCard(const TextureVariant& variant) {
    return FindOnPage(variant) || _loneTextures.contains(variant);
}

std::shared_ptr<const Bitmap> SdlRenderDevice::PixelsToUpload(const DrawList& list, const DrawList::Batch& batch) {
    const TextureVariant variant(batch);
    if (auto ahead = _madeAhead.extract(variant)) return std::move(ahead.mapped());

    // A picture that the frame shows at other sizes too, as the title's art is, is read from the art once for all.
    std::vector<const DrawList::Batch*> ways{&batch};
    std::vector<TextureVariant> variants{variant};
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (const DrawList::Batch& later : batches.subspan(&batch - batches.data() + 1)) {
        if (later.texture->ContentId() != variant.contentId) continue;
        const TextureVariant other(later);
        if (std::ranges::find(variants, other) != variants.end() || IsOnCard(other)) continue;
        ways.push_back(&later);
        variants.push_back(other);
    }
    if (ways.size() == 1) return TextureVariant::FreshPixelsOf(batch);
    std::vector<std::shared_ptr<const Bitmap>> made = TextureVariant::FreshPixelsOf(ways);
    for (std::size_t i = 1; i < made.size(); ++i) _madeAhead.emplace(variants[i], std::move(made[i]));
    return made.front();
}

SdlRenderDevice::Source SdlRenderDevice::Upload(const DrawList& list, const DrawList::Batch& batch) {
    const TextureVariant variant(batch);
    // The card keeps the pixels; a copy here would only take up memory.
    const std::shared_ptr<const Bitmap> pixels = PixelsToUpload(list, batch);
    const bool isShortLived = batch.texture->HoldsPixels();

    if (glm::any(glm::greaterThan(Vec2(pixels->Size()), _largestOnPage))) {
        LoneTexture lone{MakeTexture(pixels->Size()), isShortLived ? 0 : FramesToKeepArt};
        CopyPixels(*pixels, lone.texture.get());
        return {_loneTextures.emplace(variant, std::move(lone)).first->second.texture.get(), WholeTexture};
    }

    const Bitmap padded = WithGutter(*pixels);
    const PageSlot slot = PlaceOnPage(variant, padded.Size(), isShortLived);
    CopyPixels(padded, _pages[slot.page].texture.get(), slot.slot.corner);
    return OnPage(slot);
}

SdlRenderDevice::PageSlot SdlRenderDevice::PlaceOnPage(const TextureVariant& variant, Vec2Int size, bool isShortLived) {
    const auto placeOn = [&](std::size_t page) -> std::optional<PageSlot> {
        const std::optional<Atlas::Slot> slot = _pages[page].atlas.Place(variant, size, isShortLived);
        if (!slot) return std::nullopt;
        _pages[page].framesIdle = 0;
        return PageSlot{page, *slot};
    };
    // The page that what is queued is drawn from first, so that the frame's pictures keep to runs of one page, each
    // one call.
    const auto queued = std::ranges::find(_pages, _queuedTexture, [](const Page& page) { return page.texture.get(); });
    const auto first = static_cast<std::size_t>(queued - _pages.begin());
    if (queued != _pages.end()) {
        if (const auto slot = placeOn(first)) return *slot;
    }
    for (std::size_t page = 0; page < _pages.size(); ++page) {
        if (page == first) continue;
        if (const auto slot = placeOn(page)) return *slot;
    }
    // What is queued points into the pages as they are.
    Flush();
    // Pictures that have come and gone leave idle shelves between those in use, and pin shelves that a picture still
    // shown shares with them: a label's texts of the seconds before, art at the sizes of a zoom left behind. A page
    // can be full with a third of it shown. Emptied, it takes what the frames show again, and grows only if that
    // does not fit. The newest page is the one emptied or grown: the others hold what the frame has shown so far.
    if (!IsPageTooSmall(_pages.back())) {
        _pages.back().atlas.Clear();
        _pages.back().framesBetweenEmptyings = _pages.back().framesSinceEmptied;
        _pages.back().framesSinceEmptied = 0;
    } else if (const Vec2Int page = _pages.back().atlas.PageSize(); page != _largestPage) {
        const Vec2Int larger = glm::min(page.x == page.y ? page * 2 : Vec2Int(std::max(page.x, page.y)), _largestPage);
        // The old page goes first, so that the card is never asked to hold both.
        _pages.back().texture.reset();
        _pages.back() = MakePage(larger);
    } else if (_pages.size() < MostPages) {
        _pages.push_back(MakePage(_firstPage));
    } else {
        _pages.back().atlas.Clear();
        _pages.back().framesBetweenEmptyings = _pages.back().framesSinceEmptied;
        _pages.back().framesSinceEmptied = 0;
    }
    if (const auto slot = placeOn(_pages.size() - 1)) return *slot;
    throw std::runtime_error("A picture does not fit on an empty atlas page");
}

bool SdlRenderDevice::IsPageTooSmall(const Page& onCard) {
    if (onCard.framesSinceEmptied >= FramesBeforeEmptyingAgain) return false;
    // Full again in the frame that emptied it or the next, it cannot hold what two frames show.
    if (onCard.framesSinceEmptied <= 1) return true;
    // Emptied soon after the time before and full again as soon, it is asked by turns for what it cannot hold.
    if (onCard.framesSinceEmptied < FramesOfATurn && onCard.framesBetweenEmptyings < FramesOfATurn) return true;
    const Atlas::Use use = onCard.atlas.AreaInUse();
    const std::int64_t page = std::int64_t{onCard.atlas.PageSize().x} * onCard.atlas.PageSize().y;
    // Emptied again with seven eighths of its pictures shown, it would be full again as soon. With less, a frame takes
    // little more room than it did among the idle shelves: a tall window's popup over the camp shows four fifths of
    // a full square page of 2048.
    return 3 * use.shown > 2 * page || 8 * use.shown > 7 * use.placed;
}

SdlRenderDevice::Source SdlRenderDevice::OnPage(const PageSlot& onPage) const {
    const Page& page = _pages[onPage.page];
    const Vec2 size(page.atlas.PageSize());
    const Atlas::Slot& slot = onPage.slot;
    return {page.texture.get(), {Vec2(slot.corner + 1) / size, Vec2(slot.corner + slot.size - 1) / size}};
}

void SdlRenderDevice::Queue(const DrawList& list, const DrawList::Batch& batch) {
    const Source source = SourceOf(list, batch);
    _queuedTexture = source.texture;
    const auto vertices = list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
    if (vertices.empty()) return;
    const auto height = static_cast<float>(list.TargetSize().y);
    Rect bounds{Vec2(vertices.front().position), Vec2(vertices.front().position)};
    for (const auto& vertex : vertices) bounds = bounds.Including(vertex.position);
    // Only a pixel whose middle lies in both can take from both: bounds that touch, or that overlap by what sums of
    // floats leave, share none.
    const Rect covered{glm::ceil(Vec2(bounds.min.x, height - bounds.max.y) - 0.5f),
                       glm::floor(Vec2(bounds.max.x, height - bounds.min.y) - 0.5f)};
    const auto meets = [&covered](const Rect& other) {
        return glm::all(glm::lessThanEqual(covered.min, other.max)) &&
               glm::all(glm::lessThanEqual(other.min, covered.max));
    };
    // A run's bounds as a whole take in the gaps between its batches.
    const auto meetsRun = [&](const Run& run) { return meets(run.covered) && std::ranges::any_of(run.parts, meets); };
    std::size_t into = _runsQueued;
    for (std::size_t i = _runsQueued; i-- > 0;) {
        if (_runs[i].texture == source.texture) {
            into = i;
            break;
        }
        if (meetsRun(_runs[i])) break;
    }
    if (into == _runsQueued) {
        if (_runsQueued == _runs.size()) _runs.emplace_back();
        Run& run = _runs[_runsQueued++];
        run.texture = source.texture;
        run.covered = covered;
    }
    Run& run = _runs[into];
    run.covered = run.covered.Including(covered.min).Including(covered.max);
    run.parts.push_back(covered);

    const int shift = static_cast<int>(run.vertices.size()) - batch.firstVertex;
    for (const int index : list.Indices().subspan(batch.firstIndex, batch.indexCount)) {
        run.indices.push_back(index + shift);
    }
    for (const auto& [position, ownUv, color] : vertices) {
        // SDL refuses the whole call for a coordinate that rounding has left just outside the texture.
        const Vec2 uv = glm::clamp(source.uv.min + ownUv * source.uv.Size(), 0.0f, 1.0f);
        run.vertices.push_back({{position.x, height - position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
}

void SdlRenderDevice::Flush() {
    for (std::size_t i = 0; i < _runsQueued; ++i) {
        Run& run = _runs[i];
        if (!run.indices.empty()) {
            SDL_RenderGeometry(_renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
            ++_drawCalls;
        }
        run.vertices.clear();
        run.indices.clear();
        run.parts.clear();
    }
    _runsQueued = 0;
}

void SdlRenderDevice::ShowBitmap(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return;
    const SdlTexture texture = MakeTexture(bitmap.Size());
    CopyPixels(bitmap, texture.get());
    SDL_RenderCopy(_renderer, texture.get(), nullptr, nullptr);
    ++_drawCalls;
}
