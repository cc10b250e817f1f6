/*
 * Turns the text columns of egg merge and nest rows into dice while the tables load. The object id
 * goes along with each message so that an error can be traced to its row.
 */
#include "data/specs/creatures/HatchingSpecs.h"

#include "data/raw/CreatureRows.h"
#include "data/specs/SpecDice.h"

std::shared_ptr<EggMergeSpec> EggMergeSpec::Parse(const Raw_EggMergeSpec& raw) {
    auto spec = std::make_shared<EggMergeSpec>();
    spec->ObjectID = raw.objID;
    spec->DiceResult =
        ParseSpecDice(OrEmpty(raw.result), "[Error] EggMergeSpec 확률주사위 구성 실패 {} - {}", raw.objID);
    return spec;
}

std::shared_ptr<NestSpec> NestSpec::Parse(const Raw_NestSpec& raw) {
    auto spec = std::make_shared<NestSpec>();
    spec->ObjectID = raw.objID;
    spec->DiceEggCount =
        ParseSpecDice(OrEmpty(raw.eggCountRate), "[Error] NestSpec 알 갯수 확률 주사위 구성 실패  {} - {}", raw.objID);
    // Independent of the egg count dice: the number and the kind of eggs come from separate
    // columns.
    spec->DiceEggResult =
        ParseSpecDice(OrEmpty(raw.result), "[Error] NestSpec 확률주사위 구성 실패 {} - {}", raw.objID);
    return spec;
}
