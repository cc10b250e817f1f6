#pragma once

#include "core/app/SceneBase.h"

/// The controller of the title scene, which loads what the game needs and then enters the lobby.
class Loader : public SceneBase<Loader> {
private:
    void Start() override;
};
