#include "data/specs/passes/PassTime.h"

#include "base/text/Format.h"

std::string PassTime::ToString() const {
    return Text::Format("UID={0}, START={1}, END={2}", uid, dateStart, dateEnd);
}
