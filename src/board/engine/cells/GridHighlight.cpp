/*
 * Shows where a dragged object would land, by switching prepared parts of one template on and off.
 * `Bind` gathers the parts by name into lists; after that a state picks one guide and a size picks
 * one outline in each list it concerns. `Show` handles the unpainted outlines and
 * `ShowWithPainting` the tinted ones, and both turn the whole object on last.
 */
#include "board/engine/cells/GridHighlight.h"

#include "board/engine/CampEngine.h"
#include "board/engine/cells/TileMono.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(GridHighlight);

namespace {

constexpr int SizeCount = 5;
constexpr int StateCount = 4;

/// While a tutorial's guided move plays, the highlight shows above its dim.
bool IsTutorialAnimationPlaying() {
    // The engine is asked first because `Running` throws while there are no lessons.
    return CampEngine::IsConstructed() && BoardTutorial::Running().IsTutorialAnimationPlay();
}

void PutOnLayer(SceneObject& footprint, SortingLayer layer, int order) {
    for (const Handle<SpriteRenderer>& sprite : footprint.GetComponentsInChildren<SpriteRenderer>(Search::All)) {
        sprite->SetSortingLayer(layer);
        sprite->SetSortingOrder(order);
    }
}

}  // namespace

// List positions carry meaning: a guide sits at its state's enum value, and an outline at its size
// minus one, so "normal_3" is at index 2.
void GridHighlight::Bind() {
    const auto footprints = [this](std::string_view kind) {
        Footprints list;
        for (int size = 1; size <= SizeCount; ++size) list.push_back(Require(fmt::format("{}_{}", kind, size)));
        return list;
    };
    _listGuides.clear();
    for (int state = 0; state < StateCount; ++state) _listGuides.push_back(Require(fmt::format("guide_{}", state)));
    _listNormals = footprints("normal");
    _listNonSwappable = footprints("nonSwappable");
    _listHarvestable = footprints("harvest");
    _listPainting = footprints("painting");
}

// The state chooses only the guide; the outline of the given size is switched on in all three
// lists.
void GridHighlight::Show(STATE state, eSizeType size) {
    InitGuide(state);
    Active(_listNormals, size);
    Active(_listNonSwappable, size);
    Active(_listHarvestable, size);
    Object().SetActive(true);
}

void GridHighlight::ShowWithPainting(eSizeType size, std::string_view paintData) {
    InitGuide(STATE::PAINTING);
    const int shown = static_cast<int>(size) - 1;
    const std::optional<Color> colour = TileMono::PaintColor(paintData);
    for (int i = 0; i < static_cast<int>(_listPainting.size()); ++i) {
        _listPainting[i]->SetActive(i == shown);
        // A paint that is no colour still shows the outline, in the tint it had before.
        if (i != shown || !colour) continue;
        for (const auto& sprite : _listPainting[i]->GetComponentsInChildren<SpriteRenderer>(Search::All)) {
            sprite->SetColor(*colour);
        }
    }
    Object().SetActive(true);
}

void GridHighlight::SetPosition(Vec3 worldPosition) {
    // The height is passed twice, so (3, 2, 9) becomes (3, 2, 2).
    Object().SetPosition(Vec3(worldPosition.x, worldPosition.y, worldPosition.y));
}

void GridHighlight::InitGuide(STATE state) {
    for (int i = 0; i < static_cast<int>(_listGuides.size()); ++i) {
        _listGuides[i]->SetActive(i == static_cast<int>(state));
    }
}

void GridHighlight::Active(const Footprints& footprints, eSizeType size) {
    const bool isOverDim = IsTutorialAnimationPlaying();
    for (int i = 0; i < static_cast<int>(footprints.size()); ++i) {
        // Size 3 matches index 2 alone; a size outside the list switches every outline off.
        const bool isShown = i + 1 == static_cast<int>(size);
        footprints[i]->SetActive(isShown);
        if (!isShown) continue;
        // Layer and order are set on both paths, since an outline raised above the dim would
        // otherwise stay there at its next showing.
        if (isOverDim) {
            PutOnLayer(*footprints[i], SortingLayer::EFFECT, 3);
        } else {
            PutOnLayer(*footprints[i], SortingLayer::GRID, 1);
        }
    }
}
