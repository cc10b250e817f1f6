#pragma once

#include "save/containers/ListContainer.h"
#include "save/containers/StorageKeys.h"
#include "save/objects/SCampObjectData.h"

/// The objects that stand on the main camp.
struct MPCampObject : ListContainer<SCampObjectData>, Cloneable<MPCampObject> {
    MPCampObject() : ListContainer(StorageKeys::CAMP_OBJ_FILENAME) {}

    CODEC_FIELDS(Datas)
};
