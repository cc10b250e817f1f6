#pragma once

#include <memory>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "engine/drawing/Camera.h"
#include "save/camps/CampCellData.h"
#include "support/NewPlayerTest.h"

/// A grid of any size, without a layout behind it.
class TestCamp final : public CampBase {
public:
    TestCamp(int width, int height) { CreateCells(width, height); }
};

/// A new player's board engine of the given camp kind, with its modules, and beside it a small grid of its own whose
/// cells the test gives records.
class BoardTest : public NewPlayerTest {
protected:
    void StartEngine(eCampType type = eCampType::MAIN) {
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        Step();
        CampEngine::Instance().Init(type);
    }

    /// A healthy, open cell; `change` may make it otherwise.
    template <typename Change>
    CampCell& Open(int x, int y, Change change) {
        auto record = std::make_shared<CampCellData>();
        record->SetPosition(x, y);
        change(*record);
        camp.SetUserCell(record);
        return *camp.GetCell(x, y);
    }
    CampCell& Open(int x, int y) {
        return Open(x, y, [](CampCellData&) {});
    }
    void OpenAll() {
        for (const CampCell* cell : camp.Cells()) Open(cell->PosX(), cell->PosY());
    }

    TestCamp camp{6, 5};
};
