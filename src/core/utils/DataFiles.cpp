/*
 * Loads the old save texts and turns them into plain JSON for a parser. `LoadTextFromCache`
 * chooses between the data folder and the shipped files, the `LoadText` routine reads the text,
 * and `Parse` deciphers it and runs the caller's parser. The outcome travels as a code, and the
 * callback runs after all of these steps.
 */
#include "core/utils/DataFiles.h"

#include "base/Ambient.h"
#include "base/Crypto.h"
#include "base/text/Base64.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "platform/AppFolders.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"

namespace {

// Base64 writes 3 bytes as 4 characters, so a padded text has a length divisible by 4.
constexpr std::size_t Base64Group = 4;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

Bytes Pkey() {
    return ToBytes(Ambient<Settings>::Get().GetString(Utils::PkeySetting));
}

Path WritablePath(std::string_view fileName) {
    return Ambient<AppFolders>::Get().data / fileName;
}

Path ShippedPath(std::string_view fileName) {
    return Ambient<AppFolders>::Get().content / GameConst::PATH_INITIAL_DATA / fileName;
}

// A file that cannot be read ends like a missing one, as empty text; only the log tells them
// apart.
std::string ReadOrEmpty(const Path& path) {
    try {
        std::string text = ToText(Files::ReadIfExists(path).value_or(Bytes()));
        // The mark has to go, or a plain file would not begin with "{" and `TryDecryptString`
        // would take it for cipher text.
        if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
        return text;
    } catch (const FileError& error) {
        SRLog::LogError(error.what());
        return {};
    }
}

Routine LoadText(std::string path, Callback<const std::string&> onLoadComplete) {
    if (!Text::Contains(path, "://")) co_return onLoadComplete(ReadOrEmpty(path));

    Owner waiting;
    std::optional<std::string> body;
    // A failed response stores an empty text instead of leaving `body` unset, because the wait
    // below ends only when there is a value.
    const auto keep = [&](const HttpResponse& response) { body = response.IsSuccess() ? response.body : ""; };
    Ambient<HttpClient>::Get().Send({.url = path}, {&waiting, keep});
    co_await Until([&] { return body.has_value(); });
    onLoadComplete(*body);  // NOLINT(bugprone-unchecked-optional-access): the wait ends only once it is set
}

// A decipher failure keeps its own code. After that, a parser that answers false gives
// `PARSE_FAILED`, and one that throws a standard exception gives `JSON_PARSE_FAILED`.
eFileLoadCode Parse(const std::string& stored, const std::function<bool(std::string_view)>& parse) {
    const auto plain = Utils::TryDecryptString(stored);
    if (plain.code != eFileLoadCode::SUCCESS) return plain.code;
    try {
        return parse(plain.text) ? eFileLoadCode::SUCCESS : eFileLoadCode::PARSE_FAILED;
    } catch (const std::exception&) {
        return eFileLoadCode::JSON_PARSE_FAILED;
    }
}

}  // namespace

Utils::CipherResult<eFileSaveCode> Utils::TryEncryptString(std::string_view toEncrypt) {
    if (toEncrypt.empty()) return {eFileSaveCode::SAVE_SOURCE_NULL_OR_EMPTY};
    const std::optional<Bytes> cipher = Crypto::EncryptAesEcb(Pkey(), AsBytes(toEncrypt));
    if (!cipher) return {eFileSaveCode::ENCRYPT_FAILED};
    return {eFileSaveCode::SUCCESS, Base64::Encode(*cipher)};
}

Utils::CipherResult<eFileLoadCode> Utils::TryDecryptString(std::string_view srcData) {
    if (srcData.empty()) return {eFileLoadCode::ENCRYPTED_SOURCE_NULL_OR_EMPTY};
    // Must precede the length test, which would refuse a plain text such as "{}" with its 2
    // characters. The brace is no Base64 character, so cipher text cannot be mistaken for plain.
    if (srcData.starts_with('{')) return {eFileLoadCode::SUCCESS, std::string(srcData)};
    if (srcData.size() % Base64Group != 0) return {eFileLoadCode::ENCRYPTED_SOURCE_LENGTH_INVALID};

    const std::optional<Bytes> cipher = Base64::TryDecode(srcData);
    const std::optional<Bytes> plain = cipher ? Crypto::DecryptAesEcb(Pkey(), *cipher) : std::nullopt;
    if (!plain) return {eFileLoadCode::DECRYPT_FAILED};
    return {eFileLoadCode::SUCCESS, ToText(*plain)};
}

bool Utils::ExistsFile(std::string_view fileName) {
    return Files::MayExist(WritablePath(fileName)) || Files::MayExist(ShippedPath(fileName));
}

RoutineHandle Utils::LoadDataFromPath(std::string path, Callback<const std::string&> onLoadComplete) {
    return Global::StartCoroutine(LoadText(std::move(path), std::move(onLoadComplete)));
}

RoutineHandle Utils::LoadTextFromCache(const std::string& fileName, const std::function<bool(std::string_view)>& parse,
                                       Callback<eFileLoadCode, const std::string&> onLoadComplete) {
    // A file in the data folder wins over the shipped one, even when it turns out to be empty.
    const bool isWritable = Files::MayExist(WritablePath(fileName));
    const auto onText = [=](const std::string& text) {
        // Empty text means a new user only if the data folder had no such file. An empty or
        // unreadable file there goes through `Parse` and gives `ENCRYPTED_SOURCE_NULL_OR_EMPTY`.
        const eFileLoadCode code = !isWritable && text.empty() ? eFileLoadCode::SUCCESS_NEWUSER : Parse(text, parse);
        onLoadComplete(code, code == eFileLoadCode::SUCCESS ? std::string() : text);
    };
    const Path path = isWritable ? WritablePath(fileName) : ShippedPath(fileName);
    // The inner callback takes over the life of the caller's, so both are bound to the same owner.
    return LoadDataFromPath(path.string(), {onLoadComplete.Life(), onText});
}
