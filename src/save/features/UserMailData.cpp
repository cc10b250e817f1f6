#include "save/features/UserMailData.h"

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
    return Text::Format("UserMailData: Mail Key: {0}, Read Key: {1}, Trigger Key: {2}, Earn Key: {3}, ISOCode: {4}",
                        IdsOf(MailDictionary), IdsOf(ReadMailStatus), IdsOf(TriggerDictionary), IdsOf(EarnRewardList),
                        ISOCode);
}
