#include <fstream>
#include <sstream>

#include "base/files/TemporaryFolder.h"
#include "base/text/Text.h"
#include "core/services/OqupieController.h"
#include "core/utils/DataFiles.h"
#include "net/SupportReports.h"
#include "support/PlayTest.h"

namespace {

/// Settings that hold keys, tokens and passwords, each with a value that can be told apart from anything else.
constexpr std::pair<const char*, const char*> Secrets[] = {
    {"support.access_key", "access-7Hq2Zt"},
    {"ads.sdkKey", "sdk-9Wd4Pn"},
    {"analytics.apiKey", "api-3Kx8Lm"},
    {"attribution.firstPurchaseToken", "token-5Rv1Qs"},
    {Utils::PkeySetting, "oldsave-6Tb9Vc0123456789abcdefgh"},
    {"build.keystorePass", "pass-2Lm6Gh"},
    {"build.keyaliasPass", "alias-8Np3Jk"},
};

class SecretsTest : public PlayTest {
protected:
    SecretsTest() {
        std::filesystem::create_directories(folder / "config");
        std::ofstream settings(folder / "config" / "settings.conf");
        for (const auto& [key, value] : Secrets) settings << key << " = " << value << '\n';
        options.desktop.dataDir = folder.Root();
    }

    /// Every file that the game wrote, but the settings themselves.
    std::vector<std::pair<Path, std::string>> WrittenFiles() const {
        std::vector<std::pair<Path, std::string>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Root())) {
            if (!entry.is_regular_file() || entry.path().filename() == "settings.conf") continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            files.emplace_back(entry.path(), bytes.str());
        }
        return files;
    }

    TemporaryFolder folder;
};

TEST_F(SecretsTest, NoKeyOfTheSettingsReachesALogAReportOrASave) {
    Drive("lobby\nskip-lessons\nwait 5");
    // The support pages and the report to support carry the access key to the portal, and nowhere else.
    OqupieController::OnClickFAQ();
    Utils::TrySendSaveFilesToServer(eTransferSaveToServerReason::cs, "");
    // A relaunch has every file written out.
    Drive("wait 3\nrelaunch\nlobby\nwait 3");

    const auto files = WrittenFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& [path, text] : files) {
        for (const auto& [key, value] : Secrets) EXPECT_FALSE(Text::Contains(text, value)) << key << " in " << path;
    }
}

}  // namespace
