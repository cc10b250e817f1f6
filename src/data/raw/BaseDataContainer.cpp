/*
 * Writes a container as JSON and deletes its file. Saving runs the preparation hook first and then
 * the virtual conversion, whose default finds the concrete type in the union of design tables.
 */
#include "data/raw/BaseDataContainer.h"

#include <stdexcept>

#include "base/codec/Codec.h"
#include "base/files/FileSystem.h"
#include "data/raw/RawContainers.h"

std::optional<std::string> BaseDataContainer::TryGetJsonString() {
    constexpr int Indent = 4;
    try {
        // Inside the try, so a failure in the hook also ends in an empty result, like one in the
        // conversion.
        PrepareToSave();
        return ToJson().Dump(Indent);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void BaseDataContainer::Delete(const Path& dataFolder) const {
    // Without a name, the path would be the folder itself.
    if (_fileName.empty()) throw std::logic_error("The container has no file name");
    Files::Remove(dataFolder / _fileName);
}

const Codec::UnionType& BaseDataContainer::CodecUnion() {
    return Codec::UnionOf<BaseDataContainer, RawBaseDataContainer, RawStringDataContainer, RawIAPDataContainer,
                          RawMainCampDataContainer, RawDiamondPassDataContainer, RawEventDataContainer,
                          RawSubCCDataContainer>("BaseDataContainer");
}

Json BaseDataContainer::ToJson() const {
    // The union works on a shared pointer. This one shares an empty owner, so it points at the
    // container without counting references and never deletes it.
    std::shared_ptr<BaseDataContainer> unowned(std::shared_ptr<void>(), const_cast<BaseDataContainer*>(this));
    const auto table = CodecUnion().Active(&unowned);
    // Reached by a type that is not in the union and does not override this method; through
    // TryGetJsonString it shows only as an empty result.
    if (!table) throw Codec::Error("the container has no JSON form");
    return Codec::WriteJson(table->second, Codec::JsonMaps::Omitted);
}
