/*
 * Turns a chest's record into bubbles on the board: choose the record, roll the ids, make the
 * objects, wrap them and throw them. Wrapping and throwing are separate steps, so that a caller
 * can wait between them; ThrowOut joins them for the others.
 */
#include "board/objects/consume/containers/ChestContents.h"

#include "base/Random.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/SpriteRenderer.h"

namespace ChestContents {
namespace {

constexpr float ThrowSeconds = 1;

// Each roll is independent, so an id can appear more than once. A count of 0 or less adds nothing.
void RollInto(std::vector<int>& ids, const Dice& dice, int times) {
    for (int i = 0; i < times; ++i) {
        if (const std::optional<int> id = dice.TryRollDice()) ids.push_back(*id);
    }
}

}  // namespace

std::optional<int> ChooseRecordID(const ObjectSpec& chest, int pinnedID) {
    if (pinnedID != 0) return pinnedID;
    std::optional<int> rolled = chest.ChestID.TryRollDice();
    if (!rolled) SRLog::LogError("상자 결과 주사위 실패!!");
    return rolled;
}

std::vector<int> RollResultIDs(const ChestSpec& spec) {
    std::vector<int> ids;
    RollInto(ids, spec.DiceFixed, spec.FixedCount);
    if (spec.IsRandomChest) {
        // MaxCount itself can come up, thanks to the added 1: 2 and 4 ask for Range(2, 5). A
        // maximum below the minimum gives the minimum, so 3 and 0 make three rolls.
        RollInto(ids, spec.DiceResult,
                 spec.MaxCount < spec.MinCount ? spec.MinCount : Random::Range(spec.MinCount, spec.MaxCount + 1));
    } else {
        const std::vector<int> all = spec.DiceResult.GetAllValues();
        ids.insert(ids.end(), all.begin(), all.end());
    }
    return ids;
}

Made MakeAndAnnounce(const std::vector<int>& ids) {
    Made made;
    for (const int id : ids) {
        // Judged by the id before the object is made, so an id that makes no object can still
        // choose the valuable sound.
        if (Utils::IsValuableItem(id)) made.isValuable = true;
        if (const auto object = CampEngine::Mod_ObjectFct().Make(id)) made.objects.push_back(object);
    }
    Global::SoundMgr().Sfx().Play(made.isValuable ? E_SFX::tovo_sfx_object_open_chest_valuable
                                                  : E_SFX::tovo_sfx_object_open_chest_normal);
    return made;
}

// An empty rectangle stands in when the skin, its picture or the picture's bounds are missing.
Rect TappedArea(const CampObjectBase& chest) {
    const Handle<ObjectSkin> skin = chest.NewSkin();
    const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
    return picture ? picture->Bounds().value_or(Rect{}) : Rect{};
}

Bubbles Wrap(const std::vector<Handle<CampObjectBase>>& objects, Vec3 origin, bool isTutorial) {
    if (objects.empty()) return {};
    return CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubbles(objects, origin, 0, isTutorial);
}

void Throw(const Bubbles& bubbles, float scatter, float rise, const Rect& tapped) {
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    for (const auto& bubble : bubbles) {
        if (!bubble) continue;
        // Read at the time of the throw, not of the wrapping. A bubble at (100, 200) with a rise
        // of 350 is thrown around (100, 550).
        const Vec3 from = bubble->Object().Position();
        floating.ThrowNear(bubble, Vec2(from.x, from.y + rise), scatter, ThrowSeconds, tapped);
    }
}

void ThrowOut(const std::vector<Handle<CampObjectBase>>& objects, Vec3 origin, float scatter, float rise,
              bool isTutorial, const Rect& tapped) {
    Throw(Wrap(objects, origin, isTutorial), scatter, rise, tapped);
}

}  // namespace ChestContents
