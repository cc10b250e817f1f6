#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "core/ServiceSlot.h"

struct AudioClip;
class Template;

/// The content that arrives after the game has shipped, loaded by key: templates, design tables and sounds. Each load
/// is at once; what is not on this device gives null or nothing.
class ContentAssets {
public:
    /// The template under this key; `logError` reports an unknown or missing one.
    virtual std::shared_ptr<const Template> LoadDownloadedTemplate(const std::string& key, bool logError) = 0;
    /// The bytes of the design table under this key.
    virtual std::shared_ptr<const Bytes> LoadDownloadedBytes(const std::string& key, bool logError) = 0;
    /// The sounds that carry every one of the labels.
    virtual std::vector<std::shared_ptr<const AudioClip>> LoadDownloadedAudioClips(
        const std::vector<std::string>& labels) = 0;

protected:
    ~ContentAssets() = default;
};
