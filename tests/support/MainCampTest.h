#pragma once

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "engine/drawing/Camera.h"
#include "save/DataManager.h"
#include "support/BoardTest.h"

/// A new player's main camp on the shipped design data, with every module of the board running.
class MainCampTest : public BoardTest {
protected:
    MainCampTest() {
        Step();
        StartEngine();
        Step();
    }
};
