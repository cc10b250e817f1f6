#pragma once

#include <string_view>
#include <vector>

#include "data/specs/objects/ObjectKinds.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Marks the cells on which a dragged object would land. Its template has the same name.
class GridHighlight final : public Component {
public:
    enum class STATE { NORMAL, NON_SWAPPABLE, CREATURE_HARVEST, PAINTING };

    void Show(STATE state, eSizeType size);
    void ShowWithPainting(eSizeType size, std::string_view paintData);
    void Hide() { Object().SetActive(false); }
    /// Its depth follows its height; the given z is not used.
    void SetPosition(Vec3 worldPosition);

private:
    /// One outline for each size, made of a sprite for each of its cells.
    using Footprints = std::vector<Handle<SceneObject>>;

    void Bind() override;
    void InitGuide(STATE state);
    static void Active(const Footprints& footprints, eSizeType size);

    std::vector<Handle<SceneObject>> _listGuides;
    Footprints _listNormals;
    Footprints _listNonSwappable;
    Footprints _listHarvestable;
    Footprints _listPainting;
};
