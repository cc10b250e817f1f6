#include "engine/drawing/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

#include "base/Geometry.h"
#include "base/Guard.h"
#include "base/Prefetch.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/drawing/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TreeShape.h"

namespace {

constexpr Color Black{0, 0, 0};
/// Temporary textures kept for reuse; the oldest goes first.
constexpr std::size_t MostSpareTextures = 8;
/// How many renderers ahead of the one at hand its object is fetched; the renderer itself, twice as far, since the
/// object's address is read from the renderer.
constexpr std::size_t FetchAhead = 8;
/// The side of a cell of the grid in which renderers are filed, in units: a few objects of the board.
constexpr float CellSize = 256;
/// A renderer that meets more cells than this is looked at by every view instead.
constexpr int MostCellsFiled = 64;
/// A view that meets more cells than this goes over the whole grid instead.
constexpr long MostCellsSearched = 4096;

std::uint64_t CellKey(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

/// The first and last cells that a rectangle meets, if it is small enough to say.
std::optional<std::pair<Vec2Int, Vec2Int>> CellsOf(const Rect& rect, long mostCells) {
    const Vec2 first = glm::floor(rect.min / CellSize);
    const Vec2 last = glm::floor(rect.max / CellSize);
    if (!std::isfinite(first.x) || !std::isfinite(first.y) || !std::isfinite(last.x) || !std::isfinite(last.y)) {
        return std::nullopt;
    }
    const double cells = (static_cast<double>(last.x) - first.x + 1) * (static_cast<double>(last.y) - first.y + 1);
    // The cells' numbers must also fit an int.
    constexpr float Far = 1e9f;
    if (cells > static_cast<double>(mostCells) || glm::any(glm::greaterThan(glm::abs(first), Vec2(Far))) ||
        glm::any(glm::greaterThan(glm::abs(last), Vec2(Far)))) {
        return std::nullopt;
    }
    return std::pair(Vec2Int(first), Vec2Int(last));
}

void Forget(std::vector<Renderer*>& renderers, const Renderer* renderer) {
    const auto at = std::ranges::find(renderers, renderer);
    if (at == renderers.end()) return;
    *at = renderers.back();
    renderers.pop_back();
}

/// In a walk over renderers that lie apart on the heap, as are their objects, asks for those that the walk reaches
/// a few steps on.
template <class Entry>
void FetchAheadOf(std::span<const Entry> entries, std::size_t at, Renderer* Entry::* renderer) {
    if (at + 2 * FetchAhead < entries.size()) Prefetch(entries[at + 2 * FetchAhead].*renderer);
    if (at + FetchAhead < entries.size()) Prefetch(&(entries[at + FetchAhead].*renderer)->Object());
}

}  // namespace

/// Where a renderer goes in the drawing order.
struct RenderSystem::SortKey {
    SortingLayer layer;
    int order;
    float nearness;
    Renderer* renderer;
    std::uint64_t serial;

    static SortKey Of(Renderer& renderer) {
        return {renderer.GetSortingLayer(), renderer.SortingOrder(), -renderer.Object().Position().z, &renderer,
                renderer._serial};
    }
    friend bool operator<(const SortKey& a, const SortKey& b) {
        return std::tie(a.layer, a.order, a.nearness) < std::tie(b.layer, b.order, b.nearness);
    }
    /// The same order, with equals in the order in which they were made.
    static bool ByAge(const SortKey& a, const SortKey& b) {
        if (a < b) return true;
        if (b < a) return false;
        return a.serial < b.serial;
    }
};

/// What culling and ordering need of a drawable renderer, read once a frame: a camp has thousands of renderers lying
/// apart on the heap, and going back to each of them for every camera would miss the cache every time.
struct RenderSystem::Candidate {
    SortKey key;
    Layer layer;
    bool isInScreenSpace;
    std::optional<Rect> bounds;
};

struct RenderSystem::Unfiled {
    std::vector<Candidate> candidates;
    /// Sorted by address.
    std::span<const Renderer* const> guests;
};

void RenderSystem::BuildDrawList(DrawList& list) const {
    list.Reset(World::Current().ScreenSize(), Black);
    const std::vector<Camera*> cameras = Cameras();
    std::uint32_t layers = 0;
    for (const Camera* camera : cameras) layers |= camera->LayerMask();
    const Unfiled unfiled = Candidates(layers);
    for (const Camera* camera : cameras) DrawView(*camera, unfiled, list);

    std::vector<SortKey> overlays;
    for (const Candidate& candidate : unfiled.candidates) {
        if (candidate.isInScreenSpace) overlays.push_back(candidate.key);
    }
    list.SetView({});
    DrawInOrder(std::move(overlays), list);
}

void RenderSystem::BuildDrawList(const Camera& camera, DrawList& list) const {
    list.Reset(camera.TargetSize());
    DrawView(camera, Candidates(camera.LayerMask()), list);
}

std::vector<Renderer*> RenderSystem::Independent(std::vector<Renderer*> renderers) {
    std::vector<const Renderer*> hosts;
    for (const Renderer* renderer : renderers) {
        if (renderer->Object().IsActiveSelf() && renderer->DrawsItsTree()) hosts.push_back(renderer);
    }
    const std::vector<const Renderer*> guests = GuestsOf(hosts);
    std::erase_if(renderers, [&](const Renderer* renderer) { return std::ranges::binary_search(guests, renderer); });
    return renderers;
}

void RenderSystem::List(Renderer& renderer) {
    if (std::exchange(renderer._isListed, true)) return;
    ++_listing;
    if (renderer._isFiled) return Moved(renderer);
    renderer._listedAt = _listed.size();
    _listed.push_back({renderer._serial, &renderer});
    _isListTidy = false;
}

void RenderSystem::Unlist(Renderer& renderer) {
    if (!std::exchange(renderer._isListed, false)) return;
    ++_listing;
    if (renderer._isFiled) {
        if (std::exchange(renderer._isMoved, false)) {
            // The last to move takes its place: what waits to be filed again stays as many as are listed, however
            // long no picture is asked for.
            Renderer* last = _moved.back();
            _moved[renderer._movedAt] = last;
            last->_movedAt = renderer._movedAt;
            _moved.pop_back();
        }
        return Unfile(renderer);
    }
    _listed[renderer._listedAt].renderer = nullptr;
    _isListTidy = false;
    // Without a picture to tidy the list, the gaps that renderers leave would pile up as objects come and go.
    if (++_listedGaps > std::max(MostListedGaps, _listed.size() / 2)) CloseListedGaps();
}

void RenderSystem::CloseListedGaps() const {
    std::erase_if(_listed, [](const Listed& entry) { return !entry.renderer; });
    for (std::size_t i = 0; i < _listed.size(); ++i) _listed[i].renderer->_listedAt = i;
    _listedGaps = 0;
}

void RenderSystem::Moved(Renderer& renderer) {
    if (!renderer._isListed || std::exchange(renderer._isMoved, true)) return;
    renderer._movedAt = _moved.size();
    _moved.push_back(&renderer);
}

void RenderSystem::Refile() const {
    for (std::size_t i = 0; i < _moved.size(); ++i) {
        Renderer* renderer = _moved[i];
        renderer->_isMoved = false;
        File(*renderer);
    }
    _moved.clear();
}

void RenderSystem::File(Renderer& renderer) const {
    const std::optional<Rect> bounds = renderer.Bounds();
    const auto cells = bounds ? CellsOf(*bounds, MostCellsFiled) : std::nullopt;
    renderer._filedBounds = bounds;
    if (renderer._isInGrid && cells && !renderer._isEverywhere &&
        std::pair(renderer._firstCell, renderer._lastCell) == *cells) {
        return;
    }
    Unfile(renderer);
    renderer._isInGrid = true;
    renderer._isEverywhere = !cells;
    if (!cells) return _everywhere.push_back(&renderer);
    std::tie(renderer._firstCell, renderer._lastCell) = *cells;
    for (int x = renderer._firstCell.x; x <= renderer._lastCell.x; ++x) {
        for (int y = renderer._firstCell.y; y <= renderer._lastCell.y; ++y) _grid[CellKey(x, y)].push_back(&renderer);
    }
}

void RenderSystem::Unfile(Renderer& renderer) const {
    if (!std::exchange(renderer._isInGrid, false)) return;
    if (renderer._isEverywhere) return Forget(_everywhere, &renderer);
    for (int x = renderer._firstCell.x; x <= renderer._lastCell.x; ++x) {
        for (int y = renderer._firstCell.y; y <= renderer._lastCell.y; ++y) {
            const auto cell = _grid.find(CellKey(x, y));
            if (cell == _grid.end()) continue;
            Forget(cell->second, &renderer);
            if (cell->second.empty()) _grid.erase(cell);
        }
    }
}

std::vector<Renderer*> RenderSystem::FiledAround(const Rect& rect) const {
    const std::uint64_t search = ++_lastSearch;
    std::vector<Renderer*> found;
    const auto take = [&](Renderer* renderer) {
        if (std::exchange(renderer->_lastSearch, search) != search) found.push_back(renderer);
    };
    for (Renderer* renderer : _everywhere) take(renderer);
    if (const auto cells = CellsOf(rect, MostCellsSearched)) {
        for (int x = cells->first.x; x <= cells->second.x; ++x) {
            for (int y = cells->first.y; y <= cells->second.y; ++y) {
                const auto cell = _grid.find(CellKey(x, y));
                if (cell == _grid.end()) continue;
                for (Renderer* renderer : cell->second) take(renderer);
            }
        }
    } else {
        for (const auto& [key, renderers] : _grid) {
            for (Renderer* renderer : renderers) take(renderer);
        }
    }
    return found;
}

void RenderSystem::TidyList() const {
    if (std::exchange(_isListTidy, true)) return;
    std::erase_if(_listed, [](const Listed& entry) { return !entry.renderer; });
    std::ranges::sort(_listed, {}, &Listed::serial);
    for (std::size_t i = 0; i < _listed.size(); ++i) _listed[i].renderer->_listedAt = i;
    _listedGaps = 0;
}

RenderSystem::Unfiled RenderSystem::Candidates(std::uint32_t layers) const {
    Refile();
    TidyList();
    std::vector<Candidate> candidates;
    candidates.reserve(_listed.size());
    // Who draws whom changes only with the tree, with what is active in it, and with what a canvas is.
    const bool isTreeKnown = _guestsShape == TreeShape::Current() && _guestsListing == _listing;
    std::vector<const Renderer*> hosts;
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        FetchAheadOf(std::span<const Listed>(_listed), i, &Listed::renderer);
        Renderer* renderer = _listed[i].renderer;
        // A guest is on an active object, and so is its host.
        if (!isTreeKnown && renderer->DrawsItsTree()) hosts.push_back(renderer);
        if (!renderer->IsRunning()) continue;
        const bool isInScreenSpace = renderer->IsInScreenSpace();
        const Layer layer = renderer->Object().GetLayer();
        if (!isInScreenSpace && (layer.Mask() & layers) == 0) continue;
        candidates.push_back(
            {SortKey::Of(*renderer), layer, isInScreenSpace, isInScreenSpace ? std::nullopt : renderer->Bounds()});
    }
    if (!isTreeKnown) {
        _guests = GuestsOf(hosts);
        _guestsShape = TreeShape::Current();
        _guestsListing = _listing;
    }
    std::erase_if(candidates, [&](const Candidate& candidate) {
        return std::ranges::binary_search(_guests, candidate.key.renderer);
    });
    return {std::move(candidates), _guests};
}

std::vector<const Renderer*> RenderSystem::GuestsOf(std::span<const Renderer* const> hosts) {
    std::vector<const Renderer*> guests;
    for (const Renderer* host : hosts) {
        for (const Handle<Renderer>& below : host->Object().GetComponentsInChildren<Renderer>()) {
            if (!below->DrawsItsTree()) guests.push_back(below.Get());
        }
    }
    std::ranges::sort(guests);
    return guests;
}

void RenderSystem::DrawView(const Camera& camera, const Unfiled& unfiled, DrawList& list) const {
    const Rect view = camera.ViewRect();
    list.SetView(camera.WorldToScreenMapping());
    if (camera.Background().a >= 1 && list.Batches().empty()) {
        list.SetBackground(camera.Background());
    } else {
        list.DrawRect(view, {}, {.tint = camera.Background()});
    }

    std::vector<SortKey> seen;
    for (const Candidate& candidate : unfiled.candidates) {
        if (candidate.isInScreenSpace || !camera.Sees(candidate.layer)) continue;
        if (!candidate.bounds || candidate.bounds->Overlaps(view)) seen.push_back(candidate.key);
    }
    const std::vector<Renderer*> filed = FiledAround(view);
    for (std::size_t i = 0; i < filed.size(); ++i) {
        if (i + FetchAhead < filed.size()) Prefetch(filed[i + FetchAhead]);
        Renderer* renderer = filed[i];
        if (renderer->_filedBounds && !renderer->_filedBounds->Overlaps(view)) continue;
        if (!renderer->IsRunning() || renderer->IsInScreenSpace() || !camera.Sees(renderer->Object().GetLayer())) {
            continue;
        }
        if (!std::ranges::binary_search(unfiled.guests, renderer)) seen.push_back(SortKey::Of(*renderer));
    }
    std::ranges::sort(seen, [](const SortKey& a, const SortKey& b) { return SortKey::ByAge(a, b); });
    DrawEach(seen, list);
}

void RenderSystem::DrawSorted(std::span<Renderer* const> renderers, DrawList& list) {
    std::vector<SortKey> keys;
    keys.reserve(renderers.size());
    for (Renderer* renderer : renderers) keys.push_back(SortKey::Of(*renderer));
    DrawInOrder(std::move(keys), list);
}

void RenderSystem::DrawInOrder(std::vector<SortKey> keys, DrawList& list) {
    std::stable_sort(keys.begin(), keys.end());
    DrawEach(keys, list);
}

void RenderSystem::DrawEach(std::span<const SortKey> keys, DrawList& list) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FetchAheadOf(keys, i, &SortKey::renderer);
        Renderer& renderer = *keys[i].renderer;
        const float outer = list.Opacity();
        if (renderer.Fade() != 1) list.SetOpacity(outer * renderer.Fade());
        Guard("drawing", [&] { renderer.Draw(list); });
        list.SetOpacity(outer);
    }
}

std::shared_ptr<RenderTexture> RenderSystem::TemporaryTexture(Vec2Int size) {
    const auto same = std::ranges::find(_spareTextures | std::views::reverse, glm::max(size, 1), &RenderTexture::Size);
    if (same == _spareTextures.rend()) return std::make_shared<RenderTexture>(size);
    std::shared_ptr<RenderTexture> texture = std::move(*same);
    _spareTextures.erase(std::next(same).base());
    return texture;
}

void RenderSystem::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    _spareTextures.push_back(std::move(texture));
    if (_spareTextures.size() > MostSpareTextures) _spareTextures.erase(_spareTextures.begin());
}

std::size_t RenderSystem::RenderersLookedAtEverywhere() const {
    TidyList();
    return _listed.size() + _everywhere.size();
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> cameras = _cameras;
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}
