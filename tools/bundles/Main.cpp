/*
 * Packs folders of assets into one zip per label and writes a catalogue beside the zips. ReadAsset
 * turns a file into a named, typed asset, ReadFolder does so for a folder, and Pack gathers them
 * all by label before it touches the output. Errors travel as exceptions up to main, which prints
 * them and exits with a failure.
 */
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/files/DiskFileSystem.h"
#include "net/content/Catalogue.h"

namespace {

Catalogue::Asset ReadAsset(const Path& file) {
    static const std::map<Path, AssetType> Types{{".bytes", AssetType::Table},
                                                 {".json", AssetType::Record},
                                                 {".xml", AssetType::Template},
                                                 {".png", AssetType::Sprite}};
    const auto type = Types.find(file.extension());
    // An unknown ending stops the whole run. Pack reads everything first, so the earlier bundles
    // are still in place then.
    if (type == Types.end()) throw std::runtime_error(file.string() + ": no kind of asset has this ending");
    return {file.stem().string(), type->second, Files::Read(file)};
}

std::vector<Catalogue::Asset> ReadFolder(const Path& folder) {
    std::vector<Catalogue::Asset> assets;
    for (const FileInfo& file : Files::List(folder)) assets.push_back(ReadAsset(file.path));
    return assets;
}

void Pack(const Path& sources, const Path& built) {
    std::map<std::string, std::vector<Catalogue::Asset>> byLabel;
    for (const FileInfo& folder : Files::List(sources)) {
        if (folder.isFolder) byLabel[folder.path.filename().string()] = ReadFolder(folder.path);
    }
    for (const char* table : {"raw_BaseData.bytes", "raw_StringData.bytes", "raw_IAPData.bytes"}) {
        // Appended, so a source folder named MainData keeps its own assets; EventData below is
        // assigned and replaces one of that name.
        byLabel["MainData"].push_back(ReadAsset(built / "RawDatas" / table));
    }
    byLabel["EventData"] = ReadFolder(built / "remote");

    const Path output = built / "bundles";
    // Clears out zips whose label no longer exists.
    Files::Remove(output);
    Catalogue catalogue{.id = "quillmara"};
    for (const auto& [label, assets] : byLabel) {
        const std::string name = label + ".zip";
        Files::Write(output / name, catalogue.Pack(name, label, assets));
    }
    Files::WriteText(output / Catalogue::FileName, catalogue.ToJson());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("usage: bundle-packer SOURCES BUILT-CONTENT");
        const Installed<FileSystem, DiskFileSystem> files;
        Pack(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
