/*
 * Runs the table compiler from the command line, prints the problems it found to stderr, and gives
 * 2 for a wrong argument count, EXIT_FAILURE for problems or an exception, and EXIT_SUCCESS
 * otherwise.
 */
#include <cstdio>
#include <cstdlib>

#include "base/Ambient.h"
#include "base/files/DiskFileSystem.h"
#include "tables/Compiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: table-compiler CONTENT-SOURCE-FOLDER OUTPUT-FOLDER\n");
        return 2;
    }
    const Installed<FileSystem, DiskFileSystem> files;
    try {
        const Tables::Problems problems = Tables::Compile(argv[1], argv[2]);
        for (const std::string& line : problems.Lines()) fmt::print(stderr, "{}\n", line);
        return problems.Lines().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "table-compiler: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
