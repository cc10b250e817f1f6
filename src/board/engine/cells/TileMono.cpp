/*
 * Changes the look of one cell's ground by recolouring, greying and switching the sprites under
 * its object. `Bind` sorts those sprites into roles by name and records how the template had them;
 * the other methods then walk that list and act by role. Fades run as tweens on the sprites'
 * colours, while grey is a separate setting that they leave alone. `OnRecycle` stops the tweens
 * and brings back the recorded state, so that the next user of the tile starts from the template's
 * look.
 */
#include "board/engine/cells/TileMono.h"

#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

REGISTER_COMPONENT(TileMono);

namespace {

// The greys of dead land, as amount and the weights of red, green and blue.
constexpr Greying SKIN_COLOR_DEAD{1, {0.2f, 0.4f, 0.1f}};
constexpr Greying SKIN_COLOR_COMPLETE_DEAD{1, {0.1f, 0.06f, 0.1f}};

constexpr float PurifyFadeOutSeconds = 2;
constexpr float PurifyFadeInSeconds = 1;

constexpr std::string_view DecorationPrefix = "decoration_";
// An upper limit on the search in `Bind`; a tile may have fewer.
constexpr int MostDecorations = 5;

}  // namespace

void TileMono::Bind() {
    const std::vector<Handle<SpriteRenderer>> sprites = Object().GetComponentsInChildren<SpriteRenderer>(Search::All);
    // Every cell of the board has a tile, so the lists are made to the size of its tree rather than left to grow.
    _parts.clear();
    _parts.reserve(sprites.size());
    for (const Handle<SpriteRenderer>& sprite : sprites) {
        const std::string& name = sprite->Object().Name();
        Role role = Role::Other;
        if (name == "skin") {
            role = Role::Skin;
        } else if (name == "skin_bonus") {
            role = Role::BonusSkin;
        } else if (name == "skin_purify") {
            // The flower test looks anywhere in the name, so it comes after the exact names.
            role = Role::PurifiedSkin;
        } else if (name.find("flower_") != std::string::npos) {
            role = Role::Flower;
        }
        _parts.push_back({sprite, role});
    }
    // Recorded once only: a later `Bind` may find sprites already tinted or hidden, and would take
    // that for the template's look. Entry i belongs to part i, so both lists must keep the same
    // order.
    if (_setUp.empty()) {
        _setUp.reserve(_parts.size());
        for (const Part& part : _parts) {
            _setUp.push_back({part.sprite->GetColor(), part.sprite->Grey(), part.sprite->Object().IsActiveSelf()});
        }
    }
    _gridDecorations.clear();
    for (int level = 1; level <= MostDecorations; ++level) {
        const Handle<SceneObject> decoration = Optional(fmt::format("{}{}", DecorationPrefix, level));
        // Decorations must be numbered without a gap: with "decoration_1" and "decoration_3", only
        // the first is found.
        if (!decoration) break;
        _gridDecorations.push_back(decoration);
    }
    _diorama = Optional("diorama");
    _side = Optional("Img_Side");
    // Levels count from 1, so 0 matches none and hides them all.
    ShowDecoration(0);
}

void TileMono::OnRecycle() {
    for (size_t i = 0; i < _parts.size() && i < _setUp.size(); ++i) {
        SpriteRenderer& sprite = *_parts[i].sprite;
        // Stopped before the colour is restored, or a fade still running would write over it and
        // its end could switch the sprite off.
        Tweens::Kill(sprite);
        sprite.SetColor(_setUp[i].color);
        sprite.SetGrey(_setUp[i].grey);
        sprite.Object().SetActive(_setUp[i].isActive);
    }
    if (_diorama) _diorama->SetActive(false);
}

// Runs at each disabling and touches colours only; flowers, other sprites, greys and active flags
// keep their values.
void TileMono::ResetSprite() {
    for (const Part& part : _parts) {
        if (part.role == Role::Skin || part.role == Role::BonusSkin) part.sprite->SetColor(DEFAULT_COLOR);
        if (part.role == Role::PurifiedSkin) part.sprite->SetColor(HIDE_COLOR);
    }
}

void TileMono::SetGrey(const Greying& grey) {
    for (const Part& part : _parts) part.sprite->SetGrey(grey);
}

void TileMono::SetMono() {
    SetGrey(SKIN_COLOR_DEAD);
}

void TileMono::SetDeepMono() {
    SetGrey(SKIN_COLOR_COMPLETE_DEAD);
}

// Each sprite returns to its own recorded grey, as the template need not have the same one for
// all.
void TileMono::SetDefault() {
    for (size_t i = 0; i < _parts.size() && i < _setUp.size(); ++i) _parts[i].sprite->SetGrey(_setUp[i].grey);
}

// The new ground is fully in after one second while the old takes two to go, so the two overlap
// and the cell is not left bare between them.
void TileMono::Purify() {
    for (const Part& part : _parts) {
        SpriteRenderer& sprite = *part.sprite;
        if (part.role == Role::Skin || part.role == Role::BonusSkin) {
            sprite.SetColor(DEFAULT_COLOR);
            Tweens::Tint(sprite, HIDE_COLOR, PurifyFadeOutSeconds).OnComplete({&sprite, [&sprite] {
                                                                                   sprite.Object().SetActive(false);
                                                                               }});
        } else if (part.role == Role::PurifiedSkin || part.role == Role::Flower) {
            // Made transparent before it is switched on, so that it does not flash at full
            // strength.
            sprite.SetColor(HIDE_COLOR);
            sprite.Object().SetActive(true);
            Tweens::Tint(sprite, DEFAULT_COLOR, PurifyFadeInSeconds);
        }
    }
}

// The cliff and the decorations are no ground, and keep as they are through a sinking and a rising.

void TileMono::DropCell(float delay) {
    // Purified ground and flowers show at full strength, wait, then fade: with a delay of 0.5 they
    // start to go at 0.5 seconds and are off at 1. Both ordinary grounds vanish at once.
    for (const Part& part : _parts) {
        SpriteRenderer& sprite = *part.sprite;
        if (part.role == Role::Other) continue;
        sprite.SetColor(DEFAULT_COLOR);
        if (part.role == Role::PurifiedSkin || part.role == Role::Flower) {
            sprite.Object().SetActive(true);
            Tweens::Tint(sprite, HIDE_COLOR, delay).Delay(delay).OnComplete({&sprite, [&sprite] {
                                                                                 sprite.Object().SetActive(false);
                                                                             }});
        } else {
            sprite.Object().SetActive(false);
        }
    }
}

void TileMono::RaiseUpCell(bool isBonusMission, float delay) {
    // Just one ground rises; the other, the purified one and the flowers are switched off at once
    // with their colour back to full.
    const Role ground = isBonusMission ? Role::BonusSkin : Role::Skin;
    for (const Part& part : _parts) {
        SpriteRenderer& sprite = *part.sprite;
        if (part.role == Role::Other) continue;
        if (part.role == ground) {
            sprite.SetColor(HIDE_COLOR);
            sprite.Object().SetActive(true);
            Tweens::Tint(sprite, DEFAULT_COLOR, delay).Delay(delay);
        } else {
            sprite.SetColor(DEFAULT_COLOR);
            sprite.Object().SetActive(false);
        }
    }
}

// Sets the mission's ground at once, without a fade. Flowers and other sprites are left as they
// are.
void TileMono::RefreshMissionCellGrid(bool isBonusMission) {
    for (const Part& part : _parts) {
        SpriteRenderer& sprite = *part.sprite;
        const bool isShown =
            (part.role == Role::Skin && !isBonusMission) || (part.role == Role::BonusSkin && isBonusMission);
        switch (part.role) {
            case Role::Skin:
            case Role::BonusSkin:
                sprite.Object().SetActive(isShown);
                sprite.SetColor(isShown ? DEFAULT_COLOR : HIDE_COLOR);
                break;
            case Role::PurifiedSkin:
                sprite.SetColor(DEFAULT_COLOR);
                sprite.Object().SetActive(false);
                break;
            default: break;
        }
    }
}

std::optional<Color> TileMono::PaintColor(std::string_view paintData) {
    // The parser gets the digits with a leading "#", so "FF8800" is read as "#FF8800".
    return Color::TryParse(fmt::format("#{}", paintData));
}

void TileMono::DoPaintGrid(std::string_view paintData, int decoLv) {
    const std::optional<Color> colour = PaintColor(paintData);
    if (!colour) return;
    for (const Part& part : _parts) {
        // Only the ordinary ground takes paint; a bonus island's ground keeps its colour.
        if (part.role == Role::Skin) part.sprite->SetColor(*colour);
    }
    ShowDecoration(decoLv);
}

// Level 2 switches on index 1, "decoration_2", and the rest off, so at most one shows.
void TileMono::ShowDecoration(int level) {
    // A level beyond the decorations that the tile has shows none.
    for (int i = 0; i < static_cast<int>(_gridDecorations.size()); ++i) _gridDecorations[i]->SetActive(i + 1 == level);
}

void TileMono::SetCompleteDiorama() {
    if (_diorama) _diorama->SetActive(true);
}

void TileMono::ShowSide(bool isShown) {
    if (_side) _side->SetActive(isShown);
}
