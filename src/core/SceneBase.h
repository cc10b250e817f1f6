#pragma once

#include "core/SingletonForGameObject.h"

/// The controller of a scene that is loaded ahead of time and entered through `Global::ChangeActiveScene`.
class StandbyListener {
public:
    virtual ~StandbyListener() = default;
    virtual void StandbyScene() = 0;
};

/// The controller of a scene, on the scene's first root object.
template <typename T>
class SceneBase : public SingletonForGameObject<T> {
public:
    virtual void Show() { this->Object().SetActive(true); }
    virtual void Hide() { this->Object().SetActive(false); }
};
