#include "engine/drawing/RenderSystem.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <utility>

#include "base/Guard.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/drawing/Renderer.h"

namespace {

constexpr Color Black{0, 0, 0};
/// Temporary textures kept for reuse; the oldest goes first.
constexpr std::size_t MostSpareTextures = 8;

struct SortEntry {
    SortingLayer layer;
    int order;
    float nearness;
    Renderer* renderer;

    friend bool operator<(const SortEntry& a, const SortEntry& b) {
        return std::tie(a.layer, a.order, a.nearness) < std::tie(b.layer, b.order, b.nearness);
    }
};

}  // namespace

void RenderSystem::BuildDrawList(DrawList& list) const {
    list.Reset(World::Current().ScreenSize(), Black);
    const std::vector<Renderer*> renderers = Drawable();
    for (const Camera* camera : Cameras()) DrawView(*camera, renderers, list);

    std::vector<Renderer*> overlays;
    for (Renderer* renderer : renderers) {
        if (renderer->IsInScreenSpace()) overlays.push_back(renderer);
    }
    list.SetView({});
    DrawSorted(overlays, list);
}

void RenderSystem::BuildDrawList(const Camera& camera, DrawList& list) const {
    list.Reset(camera.TargetSize());
    DrawView(camera, Drawable(), list);
}

std::vector<Renderer*> RenderSystem::Independent(std::vector<Renderer*> renderers) {
    std::vector<const Renderer*> hosts;
    for (const Renderer* renderer : renderers) {
        if (renderer->Object().IsActiveSelf() && renderer->DrawsItsTree()) hosts.push_back(renderer);
    }
    WithoutGuests(hosts, renderers);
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

std::vector<Renderer*> RenderSystem::Drawable() const {
    if (!std::exchange(_isListTidy, true)) {
        std::erase_if(_listed, [](const Listed& entry) { return !entry.renderer; });
        std::ranges::sort(_listed, {}, &Listed::serial);
        for (std::size_t i = 0; i < _listed.size(); ++i) _listed[i].renderer->_listedAt = i;
    }
    // A guest is on an active object, and so is its host.
    std::vector<Renderer*> running;
    std::vector<const Renderer*> hosts;
    for (const auto& [serial, renderer] : _listed) {
        if (renderer->IsRunning()) running.push_back(renderer);
        if (renderer->DrawsItsTree()) hosts.push_back(renderer);
    }
    WithoutGuests(hosts, running);
    return running;
}

void RenderSystem::WithoutGuests(std::span<const Renderer* const> hosts, std::vector<Renderer*>& renderers) {
    std::vector<const Renderer*> guests;
    for (const Renderer* host : hosts) {
        for (const Handle<Renderer>& below : host->Object().GetComponentsInChildren<Renderer>()) {
            if (!below->DrawsItsTree()) guests.push_back(below.Get());
        }
    }
    if (guests.empty()) return;
    std::ranges::sort(guests);
    std::erase_if(renderers, [&](const Renderer* renderer) { return std::ranges::binary_search(guests, renderer); });
}

void RenderSystem::DrawView(const Camera& camera, std::span<Renderer* const> renderers, DrawList& list) const {
    const Rect view = camera.ViewRect();
    list.SetView(camera.WorldToScreenMapping());
    if (camera.Background().a >= 1 && list.Batches().empty()) {
        list.SetBackground(camera.Background());
    } else {
        list.DrawRect(view, {}, {.tint = camera.Background()});
    }

    std::vector<Renderer*> seen;
    for (Renderer* renderer : renderers) {
        if (renderer->IsInScreenSpace() || !camera.Sees(renderer->Object().GetLayer())) continue;
        const std::optional<Rect> bounds = renderer->Bounds();
        if (!bounds || bounds->Overlaps(view)) seen.push_back(renderer);
    }
    DrawSorted(seen, list);
}

void RenderSystem::DrawSorted(std::span<Renderer* const> renderers, DrawList& list) {
    std::vector<SortEntry> entries;
    entries.reserve(renderers.size());
    for (Renderer* renderer : renderers) {
        const float nearness = -renderer->Object().Position().z;
        entries.push_back({renderer->GetSortingLayer(), renderer->SortingOrder(), nearness, renderer});
    }
    std::stable_sort(entries.begin(), entries.end());
    for (const SortEntry& entry : entries) Guard("drawing", [&] { entry.renderer->Draw(list); });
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
