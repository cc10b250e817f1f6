#include "engine/drawing/RenderSystem.h"

#include <algorithm>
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

namespace {

constexpr Color Black{0, 0, 0};
/// Temporary textures kept for reuse; the oldest goes first.
constexpr std::size_t MostSpareTextures = 8;
/// How many renderers ahead of the one at hand its object is fetched; the renderer itself, twice as far, since the
/// object's address is read from the renderer.
constexpr std::size_t FetchAhead = 8;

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

    static SortKey Of(Renderer& renderer) {
        return {renderer.GetSortingLayer(), renderer.SortingOrder(), -renderer.Object().Position().z, &renderer};
    }
    friend bool operator<(const SortKey& a, const SortKey& b) {
        return std::tie(a.layer, a.order, a.nearness) < std::tie(b.layer, b.order, b.nearness);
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

void RenderSystem::BuildDrawList(DrawList& list) const {
    list.Reset(World::Current().ScreenSize(), Black);
    const std::vector<Camera*> cameras = Cameras();
    std::uint32_t layers = 0;
    for (const Camera* camera : cameras) layers |= camera->LayerMask();
    const std::vector<Candidate> candidates = Candidates(layers);
    for (const Camera* camera : cameras) DrawView(*camera, candidates, list);

    std::vector<SortKey> overlays;
    for (const Candidate& candidate : candidates) {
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
    renderer._listedAt = _listed.size();
    _listed.push_back({renderer._serial, &renderer});
    _isListTidy = false;
}

void RenderSystem::Unlist(Renderer& renderer) {
    if (!std::exchange(renderer._isListed, false)) return;
    _listed[renderer._listedAt].renderer = nullptr;
    _isListTidy = false;
}

void RenderSystem::TidyList() const {
    if (std::exchange(_isListTidy, true)) return;
    std::erase_if(_listed, [](const Listed& entry) { return !entry.renderer; });
    std::ranges::sort(_listed, {}, &Listed::serial);
    for (std::size_t i = 0; i < _listed.size(); ++i) _listed[i].renderer->_listedAt = i;
}

std::vector<RenderSystem::Candidate> RenderSystem::Candidates(std::uint32_t layers) const {
    TidyList();
    std::vector<Candidate> candidates;
    candidates.reserve(_listed.size());
    std::vector<const Renderer*> hosts;
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        FetchAheadOf(std::span<const Listed>(_listed), i, &Listed::renderer);
        Renderer* renderer = _listed[i].renderer;
        // A guest is on an active object, and so is its host.
        if (renderer->DrawsItsTree()) hosts.push_back(renderer);
        if (!renderer->IsRunning()) continue;
        const bool isInScreenSpace = renderer->IsInScreenSpace();
        const Layer layer = renderer->Object().GetLayer();
        if (!isInScreenSpace && (layer.Mask() & layers) == 0) continue;
        candidates.push_back(
            {SortKey::Of(*renderer), layer, isInScreenSpace, isInScreenSpace ? std::nullopt : renderer->Bounds()});
    }
    const std::vector<const Renderer*> guests = GuestsOf(hosts);
    std::erase_if(candidates, [&](const Candidate& candidate) {
        return std::ranges::binary_search(guests, candidate.key.renderer);
    });
    return candidates;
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

void RenderSystem::DrawView(const Camera& camera, std::span<const Candidate> candidates, DrawList& list) const {
    const Rect view = camera.ViewRect();
    list.SetView(camera.WorldToScreenMapping());
    if (camera.Background().a >= 1 && list.Batches().empty()) {
        list.SetBackground(camera.Background());
    } else {
        list.DrawRect(view, {}, {.tint = camera.Background()});
    }

    std::vector<SortKey> seen;
    for (const Candidate& candidate : candidates) {
        if (candidate.isInScreenSpace || !camera.Sees(candidate.layer)) continue;
        if (!candidate.bounds || candidate.bounds->Overlaps(view)) seen.push_back(candidate.key);
    }
    DrawInOrder(std::move(seen), list);
}

void RenderSystem::DrawSorted(std::span<Renderer* const> renderers, DrawList& list) {
    std::vector<SortKey> keys;
    keys.reserve(renderers.size());
    for (Renderer* renderer : renderers) keys.push_back(SortKey::Of(*renderer));
    DrawInOrder(std::move(keys), list);
}

void RenderSystem::DrawInOrder(std::vector<SortKey> keys, DrawList& list) {
    std::stable_sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FetchAheadOf(std::span<const SortKey>(keys), i, &SortKey::renderer);
        Guard("drawing", [&] { keys[i].renderer->Draw(list); });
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

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> cameras = _cameras;
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}
