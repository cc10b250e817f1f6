/*
 * Copies a raw consume row into a shared `ConsumeSpec`, field by field and without checking the
 * numbers.
 */
#include "data/specs/objects/ConsumeSpec.h"

#include "data/raw/ObjectRows.h"

std::shared_ptr<ConsumeSpec> ConsumeSpec::Parse(const Raw_ObjectConsumeSpec& raw) {
    auto spec = std::make_shared<ConsumeSpec>();
    spec->ObjectID = raw.objID;
    spec->Amount = raw.amount;
    spec->SplitCount = raw.orbSplitCount;
    return spec;
}
