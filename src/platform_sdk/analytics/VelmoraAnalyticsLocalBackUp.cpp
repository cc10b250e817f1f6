#include "platform_sdk/analytics/VelmoraAnalyticsLocalBackUp.h"

#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "base/text/Utf8.h"
#include "platform/AppFolders.h"
#include "platform_sdk/util/Log.h"

namespace Velmora::Analytics {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

VelmoraAnalyticsLocalBackUp::VelmoraAnalyticsLocalBackUp()
    : _restoreFilePath(Ambient<AppFolders>::Get().data / "AppEventRestore.json") {}

std::optional<std::vector<AppEventSend>> VelmoraAnalyticsLocalBackUp::LoadRestoreData() {
    const std::optional<Bytes> bytes = Files::ReadIfExists(_restoreFilePath);
    if (!bytes) return std::nullopt;
    const std::string_view text = Utf8::WithoutByteOrderMark(AsText(*bytes));
    if (text.empty()) return std::nullopt;

    std::vector<AppEventSend> queue;
    for (std::optional<AppEventSend>& record : Codec::FromJsonText<std::vector<std::optional<AppEventSend>>>(text)) {
        if (record) {
            queue.push_back(std::move(*record));
        } else {
            Log::Warning("Remove Null Data");
        }
    }
    return queue;
}

void VelmoraAnalyticsLocalBackUp::SaveRestoreFile(const std::vector<AppEventSend>& target) {
    // Rewritten on every change of the queue, often inside a frame of play: a sync would stall it, and a power cut
    // costs at most the undelivered events, since a torn file reads as an empty queue.
    const std::string text = std::string(ByteOrderMark) + Codec::ToJsonText(target);
    Files::WriteWithoutSync(_restoreFilePath, AsBytes(text));
}

}  // namespace Velmora::Analytics
