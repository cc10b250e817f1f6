#pragma once

namespace Decoding {

/// Asks for the video and JPEG decoders' libraries ahead of a decode that is expected soon. They are loaded on a thread
/// of the decoders' own and kept while any of these lives, then let go on that thread, so that neither the load (10 ms
/// and more) nor the unload falls into a frame. Making and dropping one never waits for either; a decode that comes
/// before the load is over waits for the rest of it, as it would have loaded them itself.
class LoadedAhead {
public:
    LoadedAhead();
    ~LoadedAhead();
    LoadedAhead(const LoadedAhead&) = delete;
    LoadedAhead& operator=(const LoadedAhead&) = delete;
};

}  // namespace Decoding
