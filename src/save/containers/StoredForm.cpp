/*
 * Turns containers into compressed bytes and back. Serialize writes the record, with or without a
 * cache of earlier bytes. Deserialize decodes, then refuses a save without a profile, and only
 * then fills in other missing records, so that callers need not test for them.
 */
#include "save/containers/StoredForm.h"

#include <concepts>

#include "base/codec/Codec.h"
#include "base/codec/RecordCache.h"
#include "save/containers/MPCloudDataContainer.h"
#include "save/logs/MPSpecification.h"

// Needs the thirteen container types complete, which ContainerBase.h cannot include because they
// derive from it.
const Codec::UnionType& ContainerBase::CodecUnion() {
    return Codec::UnionOf<ContainerBase, MPUserData, MPEventCamp, MPCampData, MPCampObject, MPCreature, MPFloatingObj,
                          MPUserBehaviour, MPKeyValuePair, MPUserExperienceData, MPInAppPurchaseData, MPRewardData,
                          MPSystemContentsData, MPSubCreatureCamp>("ContainerBase");
}

namespace StoredForm {
namespace {

/// Makes the records that are missing from a holder, down to `levels` below it.
void FillMissingRecords(Codec::Ref holder, int levels) {
    for (const Codec::Field& field : Codec::FieldsOf(holder)) {
        const Codec::Ref member = field.value;
        if (member.GetKind() != Codec::Kind::Nullable) continue;
        const auto& type = member.Described<Codec::NullableType>();
        // A nullable that is not a pointer may rightly be empty, so it is left as it was stored.
        if (!type.isPointer) continue;
        if (const auto record = type.get(member.object)) {
            if (levels > 1) FillMissingRecords(*record, levels - 1);
        } else {
            // The new record is not descended into; its own member initializers decide what it
            // holds.
            type.emplace(member.object);
        }
    }
}

/// A blank profile would pass for a good save, and hide the copies that still have the real one.
void RequireProfile(const MPUserData* container) {
    if (!container || !container->Data) throw Codec::Error("the profile is missing");
}

}  // namespace

template <class T>
Bytes Serialize(const T& value, Codec::RecordCache* cache) {
    if (!cache) return Codec::Encode(value, Lz4Envelope::Compress::Always);
    // Both steps get the same cache: the first can reuse the bytes of single records, the second
    // the whole compressed form.
    return cache->Wrap(Codec::WriteMessagePack(Codec::RefTo(value), cache), Lz4Envelope::Compress::Always);
}

template <class T>
std::shared_ptr<T> Deserialize(ByteView stored) {
    constexpr bool HoldsContainers = std::same_as<T, MPCloudDataContainer>;
    auto value = Codec::Decode<std::shared_ptr<T>>(stored);
    if (!value) return nullptr;

    // Has to come before the filling below, which would put a blank profile in the gap and make
    // this check pass.
    if constexpr (std::same_as<T, MPUserData>) RequireProfile(value.get());
    if constexpr (HoldsContainers) RequireProfile(value->UserData.get());
    // In a cloud copy the containers are the first level and their records the second, so a nil
    // container and a nil record inside a present one are both made. A lone container needs one
    // level: a nil Data in MPSubCreatureCamp is replaced.
    FillMissingRecords(Codec::RefTo(*value), HoldsContainers ? 2 : 1);
    return value;
}

// The templates are defined in this source file, so other sources can link only against the types
// instantiated below. A new stored type needs its own line.
#define STORED_TYPE(T)                                       \
    template Bytes Serialize(const T&, Codec::RecordCache*); \
    template std::shared_ptr<T> Deserialize(ByteView)

STORED_TYPE(MPUserData);
STORED_TYPE(MPEventCamp);
STORED_TYPE(MPCampData);
STORED_TYPE(MPCampObject);
STORED_TYPE(MPCreature);
STORED_TYPE(MPFloatingObj);
STORED_TYPE(MPUserBehaviour);
STORED_TYPE(MPKeyValuePair);
STORED_TYPE(MPUserExperienceData);
STORED_TYPE(MPInAppPurchaseData);
STORED_TYPE(MPRewardData);
STORED_TYPE(MPSystemContentsData);
STORED_TYPE(MPSubCreatureCamp);
STORED_TYPE(MPCloudDataContainer);
STORED_TYPE(MPSpecification);

}  // namespace StoredForm
