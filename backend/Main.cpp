/*
 * Runs the backend as a program of its own, either serving it over HTTP or HTTPS on the loopback
 * address, or applying one command to its database and ending. Words left after the options go to
 * RunCommand, and none means Serve. Both install the file system and the clock before they build a
 * Backend on the same file in the data folder. When serving, httplib's threads hand their requests
 * to that one Backend in turn, under a mutex.
 */
#include <cstdio>
#include <mutex>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <httplib.h>

#include "backend/Backend.h"
#include "backend/Command.h"
#include "base/Ambient.h"
#include "base/files/DiskFileSystem.h"
#include "platform/AppFolders.h"
#include "platform/SystemClock.h"

namespace {

/// Anyone who knows a device's id can log in as it, so the backend is for this machine only.
constexpr char Host[] = "127.0.0.1";
constexpr int DefaultPort = 8642;
constexpr int HighestPort = 65535;
constexpr std::size_t MaxBodyBytes = 64 << 20;

// An empty string stands for an option that was not given. The certificate and its key are given
// together or not at all.
struct ServerOptions {
    std::string dataDir;
    int port = DefaultPort;
    std::string now;
    std::string certificate;
    std::string privateKey;
};

std::optional<DateTime> StartTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::optional<DateTime> time = DateTime::TryParseUtc(text);
    if (!time) throw std::invalid_argument(fmt::format("--now: '{}' is no ISO 8601 time", text));
    return time;
}

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be used");
    return server;
}

httplib::Server::Handler Forwarder(HttpMethod method, Backend& backend, std::mutex& turn) {
    // The handler keeps references, so the backend and the mutex must outlive the server that
    // holds it; Serve declares them before it.
    return [method, &backend, &turn](const httplib::Request& in, httplib::Response& out) {
        const HttpRequest request{.method = method,
                                  .url = fmt::format("http://{}{}", Host, in.target),
                                  .headers = {in.headers.begin(), in.headers.end()},
                                  .body = in.body};
        // httplib runs handlers on several threads, while the Backend and its one connection take
        // a single request and transaction at a time.
        const std::scoped_lock lock(turn);
        const HttpResponse response = backend.Handle(request);
        out.status = response.status;
        // The type is told by how the body begins: `{"uid":1}` goes out as JSON, and the empty
        // body of a 404 as plain bytes.
        const char* type = response.body.starts_with('{')                 ? "application/json"
                           : response.body.starts_with("<!DOCTYPE html>") ? "text/html; charset=utf-8"
                                                                          : "application/octet-stream";
        out.set_content(response.body, type);
    };
}

int BindPort(httplib::Server& server, int port) {
    // The library's default would let a second backend share the port, and take half of the requests.
    server.set_socket_options([](int socket) {
        // On Linux this still lets a restarted backend take its port while old connections linger
        // in TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0 ? server.bind_to_any_port(Host) : server.bind_to_port(Host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
    return bound;
}

void Serve(const ServerOptions& options) {
    Installed<FileSystem, DiskFileSystem> files;
    // Installed before the Backend, whose TokenSigner reads the clock as it is built, and so also
    // removed after it.
    const Installed<Clock, SystemClock> clock(StartTime(options.now));
    files.MakeFolder(options.dataDir);
    Backend backend(Path(options.dataDir) / "backend.db", AppFolders::ShippedContent());

    std::mutex turn;
    const std::unique_ptr<httplib::Server> server = MakeServer(options);
    server->set_payload_max_length(MaxBodyBytes);
    server->Get(".*", Forwarder(HttpMethod::Get, backend, turn));
    server->Post(".*", Forwarder(HttpMethod::Post, backend, turn));
    server->Put(".*", Forwarder(HttpMethod::Put, backend, turn));

    // The port is bound before it is printed, so that port 0 shows the number really taken and
    // whoever reads the address can connect at once.
    const int port = BindPort(*server, options.port);
    fmt::print("{}://{}:{}\n", options.certificate.empty() ? "http" : "https", Host, port);
    // Output to a pipe is buffered and the next call blocks, so without the flush a parent process
    // would wait in vain for the address.
    std::fflush(stdout);
    server->listen_after_bind();
}

/// Runs a command on the database of the data folder, with the clock that serving it would have.
int RunCommand(const ServerOptions& options, const std::vector<std::string>& words) {
    // Looked up first, so that a mistyped command makes no folder or database.
    const auto [command, nameWords] = BackendCommand::Find(words);
    if (!command) {
        fmt::print(stderr, "quillmara-backend: '{}' is no command. The commands are:\n{}", fmt::join(words, " "),
                   BackendCommand::Help());
        return 2;
    }
    Installed<FileSystem, DiskFileSystem> files;
    const Installed<Clock, SystemClock> clock(StartTime(options.now));
    files.MakeFolder(options.dataDir);
    Backend backend(Path(options.dataDir) / "backend.db", AppFolders::ShippedContent());
    const std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
    fmt::print("{}\n", command->Execute(backend, rest));
    return 0;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only setting up the options can throw out of here, and that ends it.
int main(int argc, char** argv) {
    ServerOptions options;
    CLI::App app("Quillmara's servers, on a port of this machine. Prints the address to give to the game's --server.");
    app.add_option("--data-dir", options.dataDir, "Where the database is kept")->required();
    app.add_option("--port", options.port, "0 takes any free one")->check(CLI::Range(0, HighestPort));
    app.add_option("--now", options.now, "The ISO 8601 time at which the clock starts");
    CLI::Option* certificate = app.add_option("--cert", options.certificate, "Serve HTTPS with this PEM certificate");
    certificate->needs(
        app.add_option("--key", options.privateKey, "The certificate's private key")->needs(certificate));
    app.footer("Words after the options are a command on the database instead of serving it:\n" +
               BackendCommand::Help());
    // Parsing stops at the first word it does not know: `--data-dir d mail add --uid 7` leaves
    // `mail add --uid 7`, so a command's own options are not taken for the program's.
    app.prefix_command();
    CLI11_PARSE(app, argc, argv);
    const std::vector<std::string> words = app.remaining();

    // The exit status is 0 for success, 2 for an unknown command and 1 for an exception caught
    // here.
    try {
        if (!words.empty()) return RunCommand(options, words);
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmara-backend: {}\n", error.what());
        return 1;
    }
}
