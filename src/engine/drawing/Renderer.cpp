/*
 * Keeps a renderer's entry in its render system up to date: activity lists and unlists it at once,
 * while changed bounds or tree roles only leave marks that the system acts on when a picture is
 * next asked for.
 */
#include "engine/drawing/Renderer.h"

#include "engine/drawing/RenderSystem.h"
#include "engine/scene/Properties.h"

Renderer::Renderer() : _system(RenderSystem::Current()), _serial(++_system->_lastSerial) {}

Renderer::~Renderer() {
    // The system holds plain pointers, so none may outlive the renderer.
    if (_system) _system->Unlist(*this);
}

void Renderer::OnActivityChanged(bool active) {
    if (!_system) return;
    active ? _system->List(*this) : _system->Unlist(*this);
}

void Renderer::FileByBounds(bool isFiled) {
    if (_isFiled == isFiled) return;
    // Filed and unfiled renderers are kept apart, so one that is listed moves from the one place to the other.
    const bool isListed = _system && _isListed;
    // `Unlist` reads `_isFiled` to know which place to clear, so the flag changes only after it.
    if (isListed) _system->Unlist(*this);
    _isFiled = isFiled;
    if (isFiled) WatchPlacement();
    if (isListed) _system->List(*this);
}

void Renderer::TreeRoleChanged() {
    if (_system) _system->TreesChanged();
}

void Renderer::BoundsChanged() {
    if (_system && _isFiled) _system->Moved(*this);
}

void Renderer::Configure(const Properties& properties) {
    properties.Read("sortingLayer", _sortingLayer);
    properties.Read("order", _sortingOrder);
}

void Renderer::CopyState(const Component& original) {
    const auto& renderer = static_cast<const Renderer&>(original);
    _sortingLayer = renderer._sortingLayer;
    _sortingOrder = renderer._sortingOrder;
}
