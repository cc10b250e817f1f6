#pragma once

#include <list>
#include <span>
#include <vector>

#include "engine/scene/World.h"

class Camera;
class DrawList;
class Renderer;

/// Knows a world's cameras and renderers. It does nothing in a frame's step: whoever wants a picture asks for one.
class RenderSystem : public WorldSystem {
public:
    static RenderSystem& Current() { return World::Current().System<RenderSystem>(); }

    /// Replaces the list with the whole screen: each camera's view, then what is in screen space.
    void BuildDrawList(DrawList& list) const;
    /// Adds renderers in their sorting order; equals stay as they are given.
    static void DrawSorted(std::span<Renderer* const> renderers, DrawList& list);

    /// Leaves out the renderers that another of them draws as part of its tree.
    static std::vector<Renderer*> Independent(std::vector<Renderer*> renderers);

    /// The running cameras, in the order in which they are drawn.
    std::vector<Camera*> Cameras() const;

    /// A seed for what is random only to the eye, so that the game's own sequence is never disturbed.
    unsigned NextSeed() { return ++_lastSeed; }

private:
    friend class Camera;
    friend class Renderer;

    void DrawView(const Camera& camera, std::span<Renderer* const> renderers, DrawList& list) const;

    std::list<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    unsigned _lastSeed = 0;
};
