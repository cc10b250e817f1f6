/*
 * Defines the text row shared by the string, event and creature camp tables, where a language
 * without a text stays distinct from an empty one.
 */
#pragma once

#include "base/codec/Fields.h"
#include "data/raw/RowText.h"

/// One text in every language.
struct Raw_StringTable {
    int id = 0;
    RowText English;
    RowText Korean;
    RowText French;
    RowText German;
    RowText Spanish;
    RowText Italian;
    RowText Russian;
    RowText Japaness;
    RowText Chinese_TW;
    RowText Chinese_CN;

    CODEC_FIELDS(id, English, Korean, French, German, Spanish, Italian, Russian, Japaness, Chinese_TW, Chinese_CN)
};
