// Feeds arbitrary bytes to the MessagePack decoder and its LZ4 envelopes.

#include <cstdlib>

#include "base/Ambient.h"
#include "base/Log.h"
#include "base/codec/Codec.h"
#include "data/raw/RawContainers.h"
#include "fuzz/Everything.h"

namespace {

struct QuietLog : LogSink {
    void Write(LogLevel, std::string_view) override {}
};

/// Bad input must be an error, and whatever is accepted must survive being stored again.
template <class T>
void Exercise(ByteView input) {
    T value;
    try {
        value = Codec::Decode<T>(input);
    } catch (const Codec::Error&) {
        return;
    }
    const Bytes stored = Codec::Encode(Codec::Clone(value));
    if (Codec::Encode(Codec::Decode<T>(stored)) != stored) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog quiet;
    const Ambient<LogSink>::Scope log(quiet);
    Exercise<Everything>({data, size});
    Exercise<RawIAPDataContainer>({data, size});
    Exercise<std::shared_ptr<BaseDataContainer>>({data, size});
    return 0;
}
