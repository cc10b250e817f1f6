/*
 * Puts a window's id and both its ends into one line of text.
 */
#include "data/specs/passes/PassTime.h"

#include <fmt/format.h>

#include "base/text/Format.h"

std::string PassTime::ToString() const {
    return fmt::format("UID={}, START={}, END={}", uid, dateStart, dateEnd);
}
