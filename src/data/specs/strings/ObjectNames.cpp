/*
 * Builds display and analytics names for objects and creatures from their ids. NamingOf brings
 * both kinds of record into one form, whose string ids are then looked up in the player's language
 * for titles or in English for analytics. When a record or an English text is missing, the caller
 * still gets a usable string.
 */
#include "data/specs/strings/ObjectNames.h"

#include <optional>

#include <fmt/format.h>

#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"

namespace Utils {

namespace {

/// What the records of objects and of creatures both tell.
struct Naming {
    int nameID;
    int level;
    int chainID;
    int chainNameID;
};

std::optional<Naming> NamingOf(int id) {
    if (IsObjectID(id)) {
        const auto object = TryGetObjectSpec(id);
        // An object id without a spec ends here and is not tried as a creature.
        if (!object) return std::nullopt;
        return Naming{object->StrIdObjName, object->Level, object->ChainID, object->StrIdChainName};
    }
    const auto creature = Global::SpecMgr().TryGetCreatureSpec(id);
    if (!creature) return std::nullopt;
    return Naming{creature->StrIdName, creature->Level, creature->ChainID, creature->StrIdChainName};
}

std::string EnglishOr(int stringID, int fallback) {
    const std::string text = Global::SpecMgr().GetEnglishString(stringID);
    return text.empty() ? std::to_string(fallback) : text;
}

}  // namespace

std::string GetTargetTitle(int id, bool isWithLevel) {
    const std::optional<Naming> naming = NamingOf(id);
    if (!naming) return "UNKNOWN";
    const std::string name = GetLocalString(naming->nameID);
    // With the name "Tree" and the level text "3", the title is "Tree-3".
    return isWithLevel ? fmt::format("{}-{}", name, GetLocalStringForCommonLevel(naming->level)) : name;
}

std::string GetAppEventObjType(int objectID) {
    // The first match decides, so the order matters for an id that passes more than one test.
    if (IsDiamondChest(objectID)) return "Diamond Chest";
    if (IsPearlChest(objectID)) return "Pearl Chest";
    if (IsMysteriousSeal(objectID)) return "Mysterious Seal";
    if (IsFireflyChest(objectID)) return "Firefly Chest";
    return "Normal";
}

std::string GetObjectChainName(int id) {
    const std::optional<Naming> naming = NamingOf(id);
    // A record without an English chain name gives its chain's id; only an id without a record
    // gives the id itself.
    return naming ? EnglishOr(naming->chainNameID, naming->chainID) : std::to_string(id);
}

std::string GetCreatureChainName(int id) {
    const auto creature = Global::SpecMgr().TryGetCreatureSpec(id);
    // Falls back to the creature's own id, not its chain's: for creature 501 of chain 50 this
    // gives "501" where GetObjectChainName gives "50".
    return creature ? EnglishOr(creature->StrIdChainName, id) : std::to_string(id);
}

}  // namespace Utils
