#include <cstdio>

#include "base/Ambient.h"
#include "base/files/DiskFileSystem.h"
#include "tables/Compiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: table-compiler CONTENT-SOURCE-FOLDER OUTPUT-FOLDER\n");
        return 2;
    }
    DiskFileSystem disk;
    const Ambient<FileSystem>::Scope files(disk);
    try {
        const Tables::Problems problems = Tables::Compile(argv[1], argv[2]);
        for (const std::string& line : problems.Lines()) fmt::print(stderr, "{}\n", line);
        return problems.Lines().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "table-compiler: {}\n", error.what());
        return 1;
    }
}
