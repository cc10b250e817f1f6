/*
 * Turns a raw string row into a text record: Parse sets the id and leaves the texts to
 * OverwriteSkinData, which can also replace them in an existing record, languages the row leaves
 * empty included.
 */
#include "data/specs/strings/StringTable.h"

#include "data/raw/StringRows.h"

std::shared_ptr<StringTable> StringTable::Parse(const Raw_StringTable& raw) {
    auto spec = std::make_shared<StringTable>();
    spec->ID = raw.id;
    spec->OverwriteSkinData(raw);
    return spec;
}

void StringTable::OverwriteSkinData(const Raw_StringTable& raw) {
    English = OrEmpty(raw.English);
    Korean = OrEmpty(raw.Korean);
    French = OrEmpty(raw.French);
    German = OrEmpty(raw.German);
    Spanish = OrEmpty(raw.Spanish);
    Italian = OrEmpty(raw.Italian);
    Russian = OrEmpty(raw.Russian);
    Japaness = OrEmpty(raw.Japaness);
    Chinese_TW = OrEmpty(raw.Chinese_TW);
    Chinese_CN = OrEmpty(raw.Chinese_CN);
}
