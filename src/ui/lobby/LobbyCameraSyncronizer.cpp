/*
 * After the frame's updates, copies the target camera's orthographic size to the other camera, so
 * a zoom made in those updates shows in the same frame; it does nothing until both cameras are
 * set.
 */
#include "ui/lobby/LobbyCameraSyncronizer.h"

#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(LobbyCameraSyncronizer);

void LobbyCameraSyncronizer::SetCameras(Handle<Camera> mine, Handle<Camera> target) {
    _myCamera = std::move(mine);
    _targetCamera = std::move(target);
}

void LobbyCameraSyncronizer::Configure(const Properties& properties) {
    properties.Read("syncSize", SyncSize);
}

void LobbyCameraSyncronizer::LateUpdate() {
    if (SyncSize && _targetCamera && _myCamera) _myCamera->SetOrthographicSize(_targetCamera->OrthographicSize());
}
