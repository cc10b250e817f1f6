#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/SingletonForGameObject.h"
#include "engine/drawing/Sprite.h"

class Image;
enum class eConsumeType;
struct CreatureSpec;
struct ObjectSpec;

/// Turns the figure of an object or a creature into a flat picture once, keeps it by id, and puts such pictures into
/// the interface, fitted to the place they are given.
class IconManager final : public SingletonForGameObject<IconManager> {
public:
    /// Changes a figure before it is drawn: an event's look, a special variant.
    using VariantAction = std::function<void(SceneObject& figure)>;

    /// Keys of the kept pictures: an object's id and 1 for the locked look or 0; a creature's id.
    static constexpr fmt::format_string<int, int> OBJECT_KEY_FORMAT = "{}_{}";
    static constexpr fmt::format_string<int> CREATURE_KEY_FORMAT = "{}";

    void Init();
    void Clear() {}

    /// These show the locked look, fitted into the element's own box or into the one given.
    void SetIconIntoImage(Image& target, int targetid_);
    void SetIconIntoImage(Image& target, int targetid_, float desiredx, float desiredy);
    void SetIconIntoImage(Image& target, int targetid_, int desiredx, int desiredy, bool isLock);
    void SetObjectIconIntoImageWithVariant(Image& target, int targetid_, const VariantAction& variantAction,
                                           float desiredx, float desiredy);

    /// An object's picture, or else a creature's.
    std::optional<Sprite> TryGetIconImage(int targetid_, bool isLock);
    std::optional<Sprite> TryGetObjectIconByID(int id_, bool isLock, const VariantAction& variantAction = {});
    std::optional<Sprite> TryGetCreatureIconByID(int id_);
    /// Not kept: each asks the assets again.
    std::optional<Sprite> TryGetCardPackIconByID(int id_);

    /// Fits the picture into the box that the element had when it first took one, or into the desired size.
    static void SetSpriteIntoImage(Image& target, const Sprite& picture, int desiredx, int desiredy);

    /// Chests that are opened with a key keep the lock on their figure.
    static bool KeepsLockScale(eConsumeType type);
    /// A figure without its collider, dressed as the interface shows it; empty without a skin.
    static Handle<SceneObject> DressObjectFigure(const ObjectSpec& spec, bool isLock,
                                                 const VariantAction& variantAction);
    /// What a figure covers: by its frame, the frame's size and world position; by its sprites, the size of the box
    /// around them and the figure's origin, and how far that box's middle lies from the first sprite's middle.
    struct Measure {
        Vec2 size{0};
        Vec2 offset{0};
        /// Where the offset is measured from, seen from the figure's origin. Our sprites mostly stand on their feet
        /// rather than on their middle, so a figure placed at minus the offset and this has its picture's middle at
        /// the place.
        Vec2 from{0};

        /// Where the figure's origin goes, so that the middle of its picture comes to `place`.
        Vec2 OriginFor(Vec2 place) const { return place - offset - from; }
    };
    /// By the figure's "IconFrame" where it has one, else by its sprites; its particles are stopped first.
    static Measure TryGetOptimizedSize(const SceneObject& figure);
    /// By the sprites alone; then the particles are stopped.
    static Measure TryGetOptimizedSize2(const SceneObject& figure);

    bool IsCached(const std::string& key) const { return _dicImages.contains(key); }

private:
    void CorvantaAwake() override;

    std::optional<Sprite> TryGetObjectImage(const ObjectSpec& spec, bool isLock, const VariantAction& variantAction);
    std::optional<Sprite> TryGetCreatureImage(const CreatureSpec& spec);
    std::optional<Sprite> Render(SceneObject& figure, const std::string& key);

    std::map<std::string, Sprite, std::less<>> _dicImages;
    bool _bInit = false;
};

/// Puts a live copy of an object's figure into an interface element, where a flat picture will not do.
class ObjectUIManager final : public SingletonForGameObject<ObjectUIManager> {
public:
    void Init() {}
    void Clear() {}
    void SetObjectIntoImage(Image& target, int targetid_, const IconManager::VariantAction& variantAction, int desiredx,
                            int desiredy, bool isLock);

    /// As the icons measure, but the particles of a figure with an "IconFrame" keep playing.
    static IconManager::Measure TryGetObjectOptimizedSize(const SceneObject& figure);
};
