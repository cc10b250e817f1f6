#include "analytics/Playlog.h"

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/Log.h"
#include "base/time/DateTime.h"
#include "core/Singleton.h"
#include "platform/AppFolders.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int IndentWidth = 4;

/// Lives through the restart, so that a process writes one file.
struct Writer : Singleton<Writer> {
    /// Set at the first line of the process.
    Path localFilePath;
    bool bWrite = true;
    std::deque<std::string> listLog;
};

Writer& State() {
    return Writer::Instance();
}

void InitializeFileInfo(Writer& state) {
    const Path folder = Ambient<AppFolders>::Get().data / "Playlog";
    state.localFilePath = folder / (DateTime::Now().ToString("yyyyMMdd") + "_Corvanta.txt");
    Ambient<FileSystem>::Get().MakeFolder(folder);
}

void AppendToFile(const Path& file, std::string_view line) {
    FileSystem& files = Ambient<FileSystem>::Get();
    std::string bytes = files.Info(file) ? "" : std::string(ByteOrderMark);
    bytes += line;
    files.Append(file, AsBytes(bytes));
}

std::string Indent(int level) {
    return std::string(static_cast<std::size_t>(level * IndentWidth), ' ');
}

std::string Scalar(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

void DumpValue(std::string& out, std::string_view head, const Json& value, int level);

void DumpBlock(std::string& out, std::string_view head, const Json& value, int level) {
    out += Indent(level) + std::string(head) + "\n" + Indent(level) + "{\n";
    if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) DumpValue(out, name, member, level + 1);
    } else {
        int index = 0;
        for (const Json& element : value.Elements()) DumpValue(out, fmt::format("[{}]", index++), element, level + 1);
    }
    out += Indent(level) + "}\n";
}

void DumpValue(std::string& out, std::string_view head, const Json& value, int level) {
    if (value.IsObject() || value.IsArray()) return DumpBlock(out, head, value, level);
    out += Indent(level) + fmt::format("{}={}\n", head, Scalar(value));
}

std::string DumpContexts(const std::vector<Json>& contexts) {
    std::string out;
    for (std::size_t index = 0; index < contexts.size(); ++index) {
        const Json& context = contexts[index];
        if (context.IsNull()) {
            out += fmt::format("parameter[{}]이 null입니다\n", index);
        } else if (context.IsArray()) {
            DumpBlock(out, fmt::format("Array (Count:{})", context.Elements().size()), context, 0);
        } else if (context.IsObject()) {
            DumpBlock(out, "Record", context, 0);
        } else {
            out += fmt::format("Value={}\n", Scalar(context));
        }
    }
    return out;
}

void Write(std::string_view lastMsg, const std::vector<Json>* contexts) {
    Writer& state = State();
    std::string line = DateTime::Now().ToString("yyyy/MM/dd,HH:mm:ss - ") + "PlayTime(" + std::string(lastMsg) + ")";
    if (contexts) line += ",\"" + DumpContexts(*contexts) + "\"";
    line += "\r\n";

    state.listLog.push_back(line);
    if (state.listLog.size() > Playlog::MAX_LOG_LINE) state.listLog.pop_front();
    try {
        if (state.localFilePath.empty()) InitializeFileInfo(state);
        AppendToFile(state.localFilePath, line);
    } catch (const std::exception& error) {
        // The line is lost; the play goes on.
        ::Log::Warning("The play log cannot be written: {}", error.what());
    }
}

}  // namespace

void Playlog::Log(std::string_view message) {
    if (State().bWrite) WriteLog(message);
}

void Playlog::WriteLog(std::string_view lastMsg) {
    Write(lastMsg, nullptr);
}

void Playlog::WriteLog(std::string_view lastMsg, const std::vector<Json>& contexts) {
    Write(lastMsg, &contexts);
}

void Playlog::SetWrite(bool isOn) {
    State().bWrite = isOn;
}

const std::deque<std::string>& Playlog::logList() {
    return State().listLog;
}
