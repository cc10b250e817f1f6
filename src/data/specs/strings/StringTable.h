#pragma once

#include <memory>
#include <string>

struct Raw_StringTable;

/// One text in every language. A language's text may be empty.
struct StringTable {
    static std::shared_ptr<StringTable> Parse(const Raw_StringTable& raw);

    /// Takes the row's texts and keeps the id.
    void OverwriteSkinData(const Raw_StringTable& raw);

    int ID = 0;
    std::string English;
    std::string Korean;
    std::string French;
    std::string German;
    std::string Spanish;
    std::string Italian;
    std::string Russian;
    std::string Japaness;
    std::string Chinese_TW;
    std::string Chinese_CN;
};
