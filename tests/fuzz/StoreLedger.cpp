// Reads arbitrary text as the test store's ledger of purchases. A ledger that reads is kept line for line: what the
// store writes back after one more purchase reads again as the same purchases with that one added. One that does not
// read is set aside whole and never overwritten.

#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/Ambient.h"
#include "base/Bytes.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/files/MemoryFileSystem.h"
#include "platform/store/DesktopStore.h"

namespace {

class QuietLog : public LogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

const Path LedgerFile = "/data/store-ledger.json";
const Path PriceList = "/content/store-prices.txt";
constexpr std::string_view Product = "quillmara_diamond_1";

bool SameEntry(const LedgerEntry& a, const LedgerEntry& b) {
    return a.transactionId == b.transactionId && a.productId == b.productId && a.state == b.state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Installed<LogSink, QuietLog> log;
    Installed<RandomSource, SeededRandom> random{7};
    Installed<FileSystem, MemoryFileSystem> files;
    Files::WriteText(PriceList, std::string(Product) + " = 0.99\n");
    const ByteView input{data, size};
    Files::Write(LedgerFile, input);

    std::vector<LedgerEntry> read;
    {
        DesktopStore store(LedgerFile, PriceList, DesktopStoreForm::Scripted);
        read = store.Ledger();
        for (const LedgerEntry& entry : read) {
            if (entry.transactionId.empty() || entry.productId.empty()) std::abort();
        }
        const bool setAside = Files::Exists(Path(LedgerFile) += ".unreadable");
        if (setAside) {
            // The broken ledger is kept as it was, and the store starts with nothing.
            if (!read.empty() || Files::Read(Path(LedgerFile) += ".unreadable") != Bytes(input.begin(), input.end()))
                std::abort();
        }
        if (!store.Deliver(Product)) std::abort();
        read = store.Ledger();
    }

    DesktopStore again(LedgerFile, PriceList, DesktopStoreForm::Scripted);
    const std::vector<LedgerEntry>& reread = again.Ledger();
    if (reread.size() != read.size()) std::abort();
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (!SameEntry(read[i], reread[i])) std::abort();
    }
    return 0;
}
