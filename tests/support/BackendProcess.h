#pragma once

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/ChildProcess.h"

/// The program `quillmara-backend`, listening on a free port while this lives. Its database is `backend.db` in the
/// data folder.
class BackendProcess {
public:
    explicit BackendProcess(const Path& dataFolder, std::vector<std::string> arguments = {}) {
        std::filesystem::create_directories(dataFolder);
        arguments.insert(arguments.begin(), {"--port", "0", "--data-dir", dataFolder});
        _process.emplace(ChildProcess::Program("quillmara-backend"), std::move(arguments), dataFolder / "backend.log");
        // It prints its address once it listens.
        _url = _process->ReadLine().value_or("");
        if (_url.empty()) throw std::runtime_error("The backend did not start");
    }

    const std::string& Url() const { return _url; }

private:
    std::optional<ChildProcess> _process;
    std::string _url;
};

/// Makes a self-signed certificate for 127.0.0.1 and its key in `folder`, and gives the backend's options that serve
/// it. No client trusts it.
inline std::vector<std::string> SelfSignedCertificate(const Path& folder) {
    const std::string certificate = folder / "certificate.pem";
    const std::string key = folder / "key.pem";
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    return {"--cert", certificate, "--key", key};
}
