/*
 * Counts holdings per design id; adding stops at the largest int instead of overflowing.
 */
#include "save/logs/MPSpecification.h"

#include "base/Maths.h"

void MPSpecification::Add(int srcID) {
    int& count = data[srcID];
    count = Maths::SaturatingAdd(count, 1);
}

void MPSpecification::Remove(int srcID) {
    if (ValueOr(data, srcID) > 1) {
        --data[srcID];
    } else {
        data.erase(srcID);
    }
}
