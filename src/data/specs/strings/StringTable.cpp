#include "data/specs/strings/StringTable.h"

#include "data/raw/StringRows.h"

std::shared_ptr<StringTable> StringTable::Parse(const Raw_StringTable& raw) {
    auto spec = std::make_shared<StringTable>();
    spec->ID = raw.id;
    spec->OverwriteSkinData(raw);
    return spec;
}

void StringTable::OverwriteSkinData(const Raw_StringTable& raw) {
    English = raw.English;
    Korean = raw.Korean;
    French = raw.French;
    German = raw.German;
    Spanish = raw.Spanish;
    Italian = raw.Italian;
    Russian = raw.Russian;
    Japaness = raw.Japaness;
    Chinese_TW = raw.Chinese_TW;
    Chinese_CN = raw.Chinese_CN;
}
