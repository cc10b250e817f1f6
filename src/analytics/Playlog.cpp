/*
 * Builds a text entry for each message, keeps the newest few in memory and appends each one to the
 * day's file. `Write` does the work for both forms of `WriteLog`. Contexts are set out by
 * `DumpValue`, `DumpFields` and `DumpEntries`, which call one another to follow nested values,
 * passing the indent level down. The state sits in one `Writer`, whose file path is filled in by
 * the first write.
 */
#include "analytics/Playlog.h"

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/Log.h"
#include "base/TypeName.h"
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
    // Consulted by `Log` alone; a direct `WriteLog` writes whatever it says.
    bool bWrite = true;
    std::deque<std::string> listLog;
};

Writer& State() {
    return Writer::Instance();
}

void InitializeFileInfo(Writer& state) {
    const Path folder = Ambient<AppFolders>::Get().data / "Playlog";
    // Once set, the path is kept, so a process that runs past midnight goes on in the file of its
    // first day.
    state.localFilePath = folder / (DateTime::Now().ToString("yyyyMMdd") + "_Corvanta.txt");
    Ambient<FileSystem>::Get().MakeFolder(folder);
}

void AppendToFile(const Path& file, std::string_view line) {
    FileSystem& files = Ambient<FileSystem>::Get();
    // The mark belongs only at the very start of a file, so it goes in together with the first
    // line, when there is no file yet.
    std::string bytes = files.Info(file) ? "" : std::string(ByteOrderMark);
    bytes += line;
    files.Append(file, AsBytes(bytes));
}

std::string Indent(int level) {
    return std::string(static_cast<std::size_t>(level * IndentWidth), ' ');
}

using Context = Playlog::Context;
using Shape = Context::Shape;

std::string Line(int level, std::string_view text) {
    return Indent(level) + std::string(text) + "\n";
}

void DumpFields(std::string& out, const Context& record, int level);

/// A head line, then the contents between braces.
template <typename Contents>
void DumpBlock(std::string& out, int level, std::string_view head, Contents contents) {
    out += Line(level, head) + Line(level, "{");
    contents();
    out += Line(level, "}");
}

/// The elements of an array, or the entries of a list or map, whose block head is at `level`.
void DumpEntries(std::string& out, const Context& collection, int level) {
    const bool isArray = collection.GetShape() == Shape::Array;
    for (const auto& [key, entry] : collection.Parts()) {
        const std::string head = fmt::format("({})[{}]", entry.Type(), key);
        if (entry.GetShape() == Shape::Record && !entry.IsNull()) {
            // Record entries of an array sit one level deeper than those of a list or map. With
            // the head at level 0, an array's record block starts at 8 spaces and a list's at 4;
            // plain entries are at 4 in both.
            const int blockLevel = level + (isArray ? 2 : 1);
            DumpBlock(out, blockLevel, head, [&] { DumpFields(out, entry, blockLevel + 1); });
        } else {
            // Nested collections are not opened here. Their text is their type name, so a list
            // inside a list comes out as "(List`1)[0]=List`1". A null record likewise shows its
            // type name.
            out += Line(level + 1, head + "=" + entry.Text());
        }
    }
}

/// A value under its head line at `level`. A null record or collection is the caller's to set out.
void DumpValue(std::string& out, int level, std::string_view head, const Context& value) {
    switch (value.GetShape()) {
        case Shape::Record: DumpBlock(out, level, head, [&] { DumpFields(out, value, level + 1); }); break;
        case Shape::Array: DumpBlock(out, level, head, [&] { DumpEntries(out, value, level); }); break;
        case Shape::Collection:
            DumpBlock(out, level, fmt::format("{} (Count:{})", head, value.Parts().size()),
                      [&] { DumpEntries(out, value, level); });
            break;
        // Written as it always was, without a line break of its own.
        case Shape::OtherGeneric: out += Indent(level) + std::string(head) + "=" + value.Text(); break;
        case Shape::Plain: out += Line(level, std::string(head) + "=" + value.Text()); break;
    }
}

void DumpFields(std::string& out, const Context& record, int level) {
    for (const auto& [name, field] : record.Parts()) {
        // An int field `hp` of 5 at level 1 becomes "    (Int32)hp=5".
        const std::string head = fmt::format("({}){}", field.Type(), name);
        // A null record says so; a null list or map is left out.
        const bool isNull = field.IsNull();
        if (isNull && field.GetShape() == Shape::Record) {
            out += Line(level, head + "=null");
        } else if (!(isNull && field.GetShape() == Shape::Collection)) {
            DumpValue(out, level, head, field);
        }
    }
}

std::string DumpContexts(const std::vector<Context>& contexts) {
    std::string out;
    for (std::size_t index = 0; index < contexts.size(); ++index) {
        const Context& context = contexts[index];
        // Checked here because `DumpValue` does not look for null: a `nullptr` context has neither
        // type nor text and would come out as a bare "=". The index counts from 0.
        if (context.IsNull()) {
            out += fmt::format("parameter[{}]이 null입니다\n", index);
        } else {
            DumpValue(out, 0, context.Type(), context);
        }
    }
    return out;
}

void Write(std::string_view lastMsg, const std::vector<Context>* contexts) {
    Writer& state = State();
    std::string line = DateTime::Now().ToString("yyyy/MM/dd,HH:mm:ss - ") + "PlayTime(" + std::string(lastMsg) + ")";
    // The whole dump goes between one pair of quotes. Its own lines end in "\n", while "\r\n"
    // closes the entry.
    if (contexts) line += ",\"" + DumpContexts(*contexts) + "\"";
    line += "\r\n";

    // Kept in memory before the file is touched, so `logList` has the line even when the disk
    // write fails. With a limit of 5, the sixth line pushes out the first.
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

void Playlog::WriteLog(std::string_view lastMsg, const std::vector<Context>& contexts) {
    Write(lastMsg, &contexts);
}

// This is the live list, not a copy: the next write can remove its front line, so copy what must
// last.
const std::deque<std::string>& Playlog::logList() {
    return State().listLog;
}

std::string Playlog::Context::ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The search for "::" starts at the first "<" and runs backwards, so namespaces inside
    // template arguments are left alone: "A::Box<B::C>" gives "Box<B::C>". Without a "<" it starts
    // at the end of the name.
    const std::size_t start = name.rfind("::", name.find('<'));
    return start == std::string::npos ? name : name.substr(start + 2);
}

std::string Playlog::Context::IntegerName(std::size_t size, bool isSigned) {
    // One-byte integers have names of their own; the others carry their width in bits, so 4 signed
    // bytes give "Int32" and 8 unsigned ones "UInt64".
    if (size == 1) return isSigned ? "SByte" : "Byte";
    return fmt::format("{}Int{}", isSigned ? "" : "U", size * 8);
}
