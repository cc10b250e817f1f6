/*
 * Turns a dye object into painted ground in two stages: a touch selects it and highlights the
 * grid, and DoPaint later colours the cells and uses the object up. Init loads the record that the
 * other steps read, so it has to run first. The status only tracks whether the dye is selected,
 * and UnSelect clears it together with the highlight.
 */
#include "board/objects/consume/land/CreatureDyeConsume.h"

#include <fmt/format.h>

#include "base/Color.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "engine/drawing/SpriteRenderer.h"
#include "save/DataManager.h"
#include "save/camps/MPSubCreatureCamp.h"

namespace {

constexpr int Decorations = 5;

/// The cells that a dye of this range paints around its own, which comes first.
std::vector<Vec2Int> PaintedOffsets(int range) {
    // Range 1 gives one cell, range 2 a 2 x 2 block of four, and range 3 the full 3 x 3 of nine.
    // The last step asks for exactly 3, so a larger range gets four cells.
    std::vector<Vec2Int> offsets{{0, 0}};
    if (range > 1) offsets.insert(offsets.end(), {{0, 1}, {1, 0}, {1, 1}});
    if (range == 3) offsets.insert(offsets.end(), {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}});
    return offsets;
}

}  // namespace

void CreatureDyeConsume::Init(int objectID) {
    _spec = Global::SpecMgr().TryGetCreatureObjectSpec(objectID);
    if (!_spec) {
        SRLog::LogErrorFormat("[ERROR : CreatureDyeConsume] Init spec is NUll! -> objectID : {}", objectID);
        return;
    }
    // A colour that cannot be parsed leaves the skin as it is, and so does a skin without these
    // parts.
    if (const std::optional<Color> color = Color::TryParse("#" + _spec->DyeColor_1)) {
        for (const char* part : {"Img_Color", "Deco_Tag/Img_Color"}) {
            if (const auto renderer = SkinPart<SpriteRenderer>(part)) renderer->SetColor(*color);
        }
    }
    // Decoration 3 turns Img_Deco_3 on and the other four off. Zero or less hides the whole tag
    // instead.
    if (_spec->DyeDecoration > 0) {
        for (int i = 1; i <= Decorations; ++i) {
            if (const auto deco = SkinPart(fmt::format("Deco_Tag/Deco/Img_Deco_{}", i))) {
                deco->SetActive(i == _spec->DyeDecoration);
            }
        }
    } else if (const auto tag = SkinPart("Deco_Tag")) {
        tag->SetActive(false);
    }
}

void CreatureDyeConsume::OnDespawn() {
    _dyeStatus = eDyeStatus::NONE;
}

// A second touch takes the selection back. The callback is not called, because selecting uses
// nothing up; that happens in DoPaint.
void CreatureDyeConsume::OnConsume(Callback<bool> /*onFinished*/) {
    // Without its record there is nothing to show or paint.
    if (!_spec) return;
    if (_dyeStatus == eDyeStatus::SELECT) return UnSelect();
    _dyeStatus = eDyeStatus::SELECT;
    CampEngine::ShowGridHighlightWithPainting(*_spec);
}

void CreatureDyeConsume::UnSelect() {
    _dyeStatus = eDyeStatus::NONE;
    CampEngine::HideGridHighlight();
}

void CreatureDyeConsume::DoPaint() {
    CampCell* origin = HostObject()->Campcell();
    // An object that stands on no cell is kept, and merely loses its selection.
    if (!origin) return UnSelect();
    // Without its record it paints nothing, and is used up all the same.
    if (!_spec)
        SRLog::LogErrorFormat("[ERROR : CreatureDyeConsume] DoPaint spec is NUll! -> objectID : {}",
                              HostObject()->ObjectID());

    const auto saved = Global::DataMgr().CurSubCreatureCampData();
    CreatureCamp* camp = CampEngine::Mod_CampMgr().GetCreatureCamp();
    for (const Vec2Int offset : _spec ? PaintedOffsets(_spec->DyeRange) : std::vector<Vec2Int>{}) {
        CampCell* cell = CampEngine::GetCampCell(origin->PosX() + offset.x, origin->PosY() + offset.y);
        // The dye's own cell is exempt from the active grid test, but its neighbours are not.
        // Cells off the map or without data are skipped one by one, so a dye at the edge still
        // paints the rest.
        if (!cell || (cell != origin && !cell->IsActiveGrid()) || !cell->Celldata() || !saved) continue;
        // Saving comes first: a cell whose paint was not accepted is neither counted for the camp
        // nor redrawn.
        if (!saved->TrySetCellPaint(cell->PosX(), cell->PosY(), _spec->DyeColor_1, _spec->DyeDecoration)) continue;
        if (camp) camp->AddPaintingEventCount();
        cell->DoPaintGridActive(_spec->DyeColor_0, _spec->DyeColor_1, _spec->DyeDecoration);
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_island_painting);
    // The dye is spent even when no cell took the paint.
    HostObject()->DespawnByConsume();
    UnSelect();
}
