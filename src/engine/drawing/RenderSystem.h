#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/World.h"

class Camera;
class DrawList;
class RenderTexture;
class Renderer;

/// Knows a world's cameras and renderers. It does nothing in a frame's step: whoever wants a picture asks for one.
class RenderSystem : public WorldSystem {
public:
    static RenderSystem& Current() { return World::Current().System<RenderSystem>(); }

    /// Replaces the list with the whole screen: each camera's view, then what is in screen space.
    void BuildDrawList(DrawList& list) const;
    /// Replaces the list with what one camera sees, at the size of its target.
    void BuildDrawList(const Camera& camera, DrawList& list) const;
    /// Adds renderers in their sorting order; equals stay as they are given.
    static void DrawSorted(std::span<Renderer* const> renderers, DrawList& list);

    /// Leaves out the renderers that another of them draws as part of its tree.
    static std::vector<Renderer*> Independent(std::vector<Renderer*> renderers);

    /// The renderers on active objects that every view goes over wherever it looks, since they are not filed by where
    /// they are: what an unseen part of the world still costs a frame.
    std::size_t RenderersLookedAtEverywhere() const;

    /// The running cameras that draw to the screen, in the order in which they are drawn.
    std::vector<Camera*> Cameras() const;

    /// A texture of that size for a short while, perhaps one given back before. Its pixels are whatever they were.
    std::shared_ptr<RenderTexture> TemporaryTexture(Vec2Int size);
    /// Gives a texture back for reuse: nothing may show it any more.
    void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);

    /// A seed for what is random only to the eye, so that the game's own sequence is never disturbed.
    unsigned NextSeed() { return ++_lastSeed; }

private:
    friend class Camera;
    friend class Renderer;

    /// A renderer is listed while it is on an active object; most of them wait in pools, and are never looked at.
    struct Listed {
        std::uint64_t serial;
        /// Null once it has left.
        Renderer* renderer;
    };

    struct SortKey;
    struct Candidate;
    struct Unfiled;

    void List(Renderer& renderer);
    void Unlist(Renderer& renderer);
    /// A renderer filed by its bounds is filed again before the next picture.
    void Moved(Renderer& renderer);
    /// Drops the renderers that have left and puts the rest back in the order in which they were made.
    void TidyList() const;
    /// Drops the renderers that have left, keeping the rest in their order.
    void CloseListedGaps() const;
    /// Files again the renderers that have moved.
    void Refile() const;
    void File(Renderer& renderer) const;
    void Unfile(Renderer& renderer) const;
    /// The renderers not filed by bounds that are running and that no other draws as part of its tree, in the order
    /// in which they were made: those in screen space, and those in the world on one of the layers; and what those
    /// others draw as part of their trees.
    Unfiled Candidates(std::uint32_t layers) const;
    /// The renderers that the hosts draw as part of their trees, sorted by address.
    static std::vector<const Renderer*> GuestsOf(std::span<const Renderer* const> hosts);
    /// What a renderer draws as part of its tree, or whether it draws one, may have changed.
    void TreesChanged() { ++_listing; }
    /// Of the candidates that it is given, and of the filed renderers that lie in view.
    void DrawView(const Camera& camera, const Unfiled& unfiled, DrawList& list) const;
    /// The filed renderers whose cells meet the rectangle, each once.
    std::vector<Renderer*> FiledAround(const Rect& rect) const;
    /// Sorts the renderers, and draws each in turn.
    static void DrawInOrder(std::vector<SortKey> keys, DrawList& list);
    static void DrawEach(std::span<const SortKey> keys, DrawList& list);

    /// Those not filed by bounds, in the order in which they were made, with no gaps, once `TidyList` has run.
    mutable std::vector<Listed> _listed;
    mutable bool _isListTidy = true;
    /// The entries of the list that renderers have left since it was last tidied; closed once they are many.
    mutable std::size_t _listedGaps = 0;
    static constexpr std::size_t MostListedGaps = 256;
    /// The filed renderers by the square cells of the world that their bounds meet.
    mutable std::unordered_map<std::uint64_t, std::vector<Renderer*>> _grid;
    /// The filed renderers that every view must look at.
    mutable std::vector<Renderer*> _everywhere;
    /// The filed renderers to file again.
    mutable std::vector<Renderer*> _moved;
    mutable std::uint64_t _lastSearch = 0;
    /// The guests of the running hosts as last found, kept until the tree's shape, the renderers on active objects or
    /// what a canvas draws changes.
    mutable std::vector<const Renderer*> _guests;
    mutable std::uint64_t _guestsShape = 0;
    mutable std::uint64_t _guestsListing = 0;
    std::uint64_t _listing = 1;
    std::uint64_t _lastSerial = 0;
    std::vector<Camera*> _cameras;
    std::vector<std::shared_ptr<RenderTexture>> _spareTextures;
    unsigned _lastSeed = 0;
};
