// Converts an event table between its stored form and JSON, from standard input to standard output.

#include <iostream>
#include <iterator>

#include "base/codec/Codec.h"
#include "data/raw/RawContainers.h"

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    if (mode == "to-json") {
        std::cout << Codec::ToJsonText(Codec::Decode<RawEventDataContainer>(AsBytes(input)));
    } else if (mode == "from-json") {
        std::cout << AsText(Codec::Encode(Codec::FromJsonText<RawEventDataContainer>(input)));
    } else {
        std::cerr << "usage: convert-table to-json|from-json\n";
        return 2;
    }
}
