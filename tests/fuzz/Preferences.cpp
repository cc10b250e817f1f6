// Reads arbitrary text as the preferences file. Whatever reads must write back to a file that reads again as the same
// entries.

#include <cstdlib>
#include <string_view>

#include "base/Ambient.h"
#include "base/Log.h"
#include "platform/PreferenceFile.h"

namespace {

struct QuietLog : LogSink {
    void Write(LogLevel, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog quiet;
    const Ambient<LogSink>::Scope log(quiet);
    const auto values = PreferenceFile::Read({reinterpret_cast<const char*>(data), size});
    if (!values) return 0;
    const std::string stored = PreferenceFile::Write(*values);
    const auto again = PreferenceFile::Read(stored);
    if (!again || *again != *values) std::abort();
    return 0;
}
