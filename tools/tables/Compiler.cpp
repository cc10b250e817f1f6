#include "tables/Compiler.h"

#include <set>

#include "base/codec/Codec.h"
#include "tables/Checks.h"
#include "tables/Languages.h"

namespace Tables {
namespace {

constexpr std::string_view ShippedFolder = "RawDatas";
constexpr std::string_view RemoteFolder = "remote";

/// Leaves an unchanged file alone, so that whatever is built from it is not built again.
Path WriteTable(const Table& table, const Path& output) {
    const bool isDownload = table.name.starts_with("raw_EventData_");
    const Path file = output / (isDownload ? RemoteFolder : ShippedFolder) / (table.name + ".bytes");
    const Bytes stored = Lz4Envelope::Wrap(Codec::WriteMessagePack(table.container));
    if (Files::ReadIfExists(file) != stored) Files::Write(file, stored);
    return file;
}

void RemoveOtherTables(const Path& output, const std::set<Path>& kept) {
    for (const std::string_view folder : {ShippedFolder, RemoteFolder}) {
        for (const FileInfo& file : Files::List(output / folder)) {
            const bool isTable = file.path.stem().string().starts_with("raw_") && file.path.extension() == ".bytes";
            if (isTable && !kept.contains(file.path)) Files::Remove(file.path);
        }
    }
}

}  // namespace

Problems Compile(const Path& content, const Path& output) {
    Problems problems;
    const std::vector<Table> tables = ReadTables(content / "tables", problems);
    // A row that could not be read would make every reference to it a problem too.
    if (!problems.Lines().empty()) return problems;
    Check(tables, Assets(content, problems), problems);
    CheckLanguages(tables, problems);
    if (!problems.Lines().empty()) return problems;

    std::set<Path> written;
    for (const Table& table : tables) written.insert(WriteTable(table, output));
    RemoveOtherTables(output, written);
    return problems;
}

}  // namespace Tables
