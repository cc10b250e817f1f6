#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "base/codec/Codec.h"
#include "engine/routines/Routine.h"

NAMED_ENUM(eFileLoadCode, NONE, SUCCESS, SUCCESS_NEWUSER, ENCRYPTED_SOURCE_NULL_OR_EMPTY,
           ENCRYPTED_SOURCE_LENGTH_INVALID, DECRYPT_FAILED, JSON_PARSE_FAILED, PARSE_FAILED);
NAMED_ENUM(eFileSaveCode, SUCCESS, SAVE_SOURCE_NULL_OR_EMPTY, ENCRYPT_FAILED, TO_JSON_FAILED, WRITE_TO_FILE_ERROR,
           ERROR_FOR_TEST);

/// The text files of the old saves: JSON, either plain or enciphered and written in Base64.
namespace Utils {

/// The setting that holds the cipher's key of 32 characters. Without it, only plain files can be read.
inline constexpr char PkeySetting[] = "save.old_key";

/// The text is empty unless the code is `SUCCESS`.
template <class Code>
struct CipherResult {
    Code code;
    std::string text;
};

CipherResult<eFileSaveCode> TryEncryptString(std::string_view toEncrypt);
/// A text that begins with "{" is plain, and comes back as it is.
CipherResult<eFileLoadCode> TryDecryptString(std::string_view srcData);

/// In the data folder, or among the shipped initial files.
bool ExistsFile(std::string_view fileName);

/// Answers at once for a file, and later for a URL. Whatever cannot be had gives the empty text.
RoutineHandle LoadDataFromPath(std::string path, Callback<const std::string&> onLoadComplete);

/// Loads a file from where `ExistsFile` looks, and hands its plain text to `parse`, which answers whether it held a
/// record or throws. The callback gets the text as stored when the code is a failure.
RoutineHandle LoadTextFromCache(const std::string& fileName, const std::function<bool(std::string_view)>& parse,
                                Callback<eFileLoadCode, const std::string&> onLoadComplete);

template <class Record>
std::shared_ptr<Record> ParseRecord(std::string_view json) {
    return Codec::FromJsonText<std::shared_ptr<Record>>(json, Codec::JsonMaps::Omitted);
}

/// The record is null unless the code is `SUCCESS`. A file that is nowhere gives `SUCCESS_NEWUSER`.
template <class Record>
RoutineHandle LoadDataFromCache(const std::string& fileName,
                                Callback<std::shared_ptr<Record>, eFileLoadCode, const std::string&> onLoadComplete,
                                std::shared_ptr<Record> (*parse)(std::string_view) = ParseRecord<Record>) {
    const auto record = std::make_shared<std::shared_ptr<Record>>();
    const auto keep = [=](std::string_view json) { return (*record = parse(json)) != nullptr; };
    const auto answer = [=](eFileLoadCode code, const std::string& text) { onLoadComplete(*record, code, text); };
    return LoadTextFromCache(fileName, keep, {onLoadComplete.Life(), answer});
}

}  // namespace Utils
