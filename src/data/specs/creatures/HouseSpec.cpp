/*
 * Copies a house row into a shared record, with its bonus unchanged.
 */
#include "data/specs/creatures/HouseSpec.h"

#include "data/raw/CreatureRows.h"

std::shared_ptr<HouseSpec> HouseSpec::Parse(const Raw_HouseSpec& raw) {
    auto spec = std::make_shared<HouseSpec>();
    spec->ObjectID = raw.objID;
    spec->BonusStat = raw.bonusStat;
    return spec;
}
