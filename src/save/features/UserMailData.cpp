#include "save/features/UserMailData.h"

#include <fmt/format.h>

#include "base/text/Format.h"

namespace {

template <class Map>
std::string IdsOf(const Map& map) {
    std::vector<int> ids;
    for (const auto& entry : map) ids.push_back(entry.first);
    return Text::Join(ids, ", ");
}

}  // namespace

std::string UserMailData::ToString() const {
    return fmt::format("UserMailData: Mail Key: {}, Read Key: {}, Trigger Key: {}, Earn Key: {}, ISOCode: {}",
                       IdsOf(MailDictionary), IdsOf(ReadMailStatus), IdsOf(TriggerDictionary), IdsOf(EarnRewardList),
                       ISOCode);
}
