#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/drawing/Paint.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The ground of one cell: greys, paints and fades the sprites of its template.
///
/// It tells them apart by name: "skin" is the ordinary ground, "skin_bonus" that of a bonus island, "skin_purify" and
/// "flower_…" a purified island's. Optional parts: "decoration_1" and so on, "diorama", and "Img_Side", the cliff.
class TileMono final : public Component {
public:
    static constexpr Color DEFAULT_COLOR{1, 1, 1, 1};
    static constexpr Color HIDE_COLOR{1, 1, 1, 0};

    /// Dead, completely dead and healthy land.
    void SetMono();
    void SetDeepMono();
    void SetDefault();

    /// The island's ground gives way to the purified one.
    void Purify();
    /// Both fade for `delay` seconds, after as long a wait.
    void DropCell(float delay);
    void RaiseUpCell(bool isBonusMission, float delay);
    void RefreshMissionCellGrid(bool isBonusMission);

    /// A paint is six hexadecimal digits; empty when it is no colour.
    static std::optional<Color> PaintColor(std::string_view paintData);

    /// Does nothing when the paint is no colour. Level 0 has no decoration.
    void DoPaintGrid(std::string_view paintData, int decoLv);
    void SetCompleteDiorama();
    void ShowSide(bool isShown);

private:
    enum class Role { Skin, BonusSkin, PurifiedSkin, Flower, Other };

    struct Part {
        Handle<SpriteRenderer> sprite;
        Role role;
    };

    /// How a sprite was in the template, to come back to.
    struct SetUp {
        Color color;
        Greying grey;
        bool isActive = true;
    };

    void Bind() override;
    void OnDisable() override { ResetSprite(); }
    void OnRecycle() override;

    void ResetSprite();
    void SetGrey(const Greying& grey);
    void ShowDecoration(int level);

    std::vector<Part> _parts;
    /// Taken in the first life; the sprites of later lives are those of the same tree.
    std::vector<SetUp> _setUp;
    std::vector<Handle<SceneObject>> _gridDecorations;
    Handle<SceneObject> _diorama;
    Handle<SceneObject> _side;
};
