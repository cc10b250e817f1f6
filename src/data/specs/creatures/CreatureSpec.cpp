/*
 * Joins a chain row and a creature row into one shared record: the family's names, skin and source
 * come from the first, the id and stats from the second. Nothing here compares the two rows, so
 * the caller must pair a creature with its own chain.
 */
#include "data/specs/creatures/CreatureSpec.h"

#include "core/utils/Ids.h"
#include "data/raw/CreatureRows.h"

std::shared_ptr<CreatureSpec> CreatureSpec::Parse(const Raw_CreatureChainSpec& rawChainSpec,
                                                  const Raw_CreatureGeneralSpec& rawSpec) {
    auto spec = std::make_shared<CreatureSpec>();
    spec->ChainID = rawChainSpec.chainID;
    spec->StrIdChainName = rawChainSpec.strIdChainName;
    spec->SkinName = OrEmpty(rawChainSpec.skinName);
    spec->StrIdWhereToGet = rawChainSpec.strIdWhereToGet;
    spec->CreatureID = rawSpec.creatureID;
    // The level is worked out from the creature id, not read from a field of its own, so the two
    // cannot disagree.
    spec->Level = Utils::GetObjectLevel(rawSpec.creatureID);
    spec->StrIdName = rawSpec.strIdName;
    spec->StrIdDesc = rawSpec.strIdDesc;
    spec->MaxStamina = rawSpec.maxStamina;
    spec->InitStamina = rawSpec.initStamina;
    spec->Power = rawSpec.power;
    spec->MoveSpeed = rawSpec.moveSpeed;
    spec->HarvestSpeed = rawSpec.harvestSpeed;
    spec->RecoverySpeed = rawSpec.recoverySpeed;
    spec->IsDimensionable = rawSpec.dimensionable;
    spec->DimensionPrice = rawSpec.dimensionPrice;
    return spec;
}
