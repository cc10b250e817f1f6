#pragma once

#include <string>

#include "base/codec/Fields.h"

/// One text in every language.
struct Raw_StringTable {
    int id = 0;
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

    CODEC_FIELDS(id, English, Korean, French, German, Spanish, Italian, Russian, Japaness, Chinese_TW, Chinese_CN)
};
