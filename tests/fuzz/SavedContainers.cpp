// Feeds arbitrary bytes to the readers of the saved containers and of the cloud copy.

#include <cstdlib>

#include "base/Ambient.h"
#include "base/Log.h"
#include "base/codec/Error.h"
#include "save/containers/MPCloudDataContainer.h"
#include "save/containers/StoredForm.h"
#include "save/logs/MPSpecification.h"

namespace {

struct QuietLog : LogSink {
    void Write(LogLevel, std::string_view) override {}
};

/// Bad input must be an error, and whatever is accepted must be usable and survive being stored again.
template <class T>
void Exercise(ByteView input) {
    std::shared_ptr<T> value;
    try {
        value = StoredForm::Deserialize<T>(input);
    } catch (const Codec::Error&) {
        return;
    }
    if (!value) return;
    if constexpr (std::derived_from<T, ContainerBase>) {
        value->ToString();
        value = value->Clone();
    }
    const Bytes stored = StoredForm::Serialize(*value);
    if (StoredForm::Serialize(*StoredForm::Deserialize<T>(stored)) != stored) std::abort();
}

template <class... Types>
void ExerciseEach(ByteView input) {
    (Exercise<Types>(input), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog quiet;
    const Ambient<LogSink>::Scope log(quiet);
    ExerciseEach<MPUserData, MPEventCamp, MPCampData, MPCampObject, MPCreature, MPFloatingObj, MPUserBehaviour,
                 MPKeyValuePair, MPUserExperienceData, MPInAppPurchaseData, MPRewardData, MPSystemContentsData,
                 MPSubCreatureCamp, MPCloudDataContainer, MPSpecification>({data, size});
    return 0;
}
