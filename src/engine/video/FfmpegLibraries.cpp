#include "engine/video/FfmpegLibraries.h"

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <dlfcn.h>

#include "base/Log.h"
#include "engine/video/DecodersAhead.h"

namespace Decoding {

namespace {

/// By the versions that the game was built against: another major version may lay its structures out otherwise.
const std::array<std::string, 4> LibraryNames{
    "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR),
};

struct Loaded {
    std::mutex mutex;
    int users = 0;
    std::array<void*, LibraryNames.size()> handles{};
    Functions functions{};
};

/// Set on the keeper's thread: the log's sink is the main thread's, and a decode that finds nothing loaded tries again
/// there and says why.
thread_local bool loadsQuietly = false;

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

void Unload(Loaded& loaded) {
    for (auto handle = loaded.handles.rbegin(); handle != loaded.handles.rend(); ++handle) {
        if (*handle) dlclose(*handle);
        *handle = nullptr;
    }
    loaded.functions = {};
}

template <typename Function>
void Find(const Loaded& loaded, Function& function, const char* name) {
    for (void* handle : loaded.handles) {
        if (void* found = dlsym(handle, name)) {
            function = reinterpret_cast<Function>(found);
            return;
        }
    }
    throw std::runtime_error(std::string("Video: the decoders have no ") + name);
}

void FindAll(Loaded& loaded) {
    Functions& f = loaded.functions;
    Find(loaded, f.av_malloc, "av_malloc");
    Find(loaded, f.av_max_alloc, "av_max_alloc");
    Find(loaded, f.av_freep, "av_freep");
    Find(loaded, f.av_strerror, "av_strerror");
    Find(loaded, f.av_log_set_level, "av_log_set_level");
    Find(loaded, f.av_sample_fmt_is_planar, "av_sample_fmt_is_planar");
    Find(loaded, f.av_get_packed_sample_fmt, "av_get_packed_sample_fmt");
    Find(loaded, f.av_frame_alloc, "av_frame_alloc");
    Find(loaded, f.av_frame_unref, "av_frame_unref");
    Find(loaded, f.av_frame_free, "av_frame_free");
    Find(loaded, f.avio_alloc_context, "avio_alloc_context");
    Find(loaded, f.avio_context_free, "avio_context_free");
    Find(loaded, f.avformat_alloc_context, "avformat_alloc_context");
    Find(loaded, f.avformat_open_input, "avformat_open_input");
    Find(loaded, f.avformat_close_input, "avformat_close_input");
    Find(loaded, f.av_find_input_format, "av_find_input_format");
    Find(loaded, f.av_find_best_stream, "av_find_best_stream");
    Find(loaded, f.av_read_frame, "av_read_frame");
    Find(loaded, f.av_seek_frame, "av_seek_frame");
    Find(loaded, f.avcodec_find_decoder, "avcodec_find_decoder");
    Find(loaded, f.avcodec_alloc_context3, "avcodec_alloc_context3");
    Find(loaded, f.avcodec_free_context, "avcodec_free_context");
    Find(loaded, f.avcodec_parameters_to_context, "avcodec_parameters_to_context");
    Find(loaded, f.avcodec_open2, "avcodec_open2");
    Find(loaded, f.avcodec_send_packet, "avcodec_send_packet");
    Find(loaded, f.avcodec_receive_frame, "avcodec_receive_frame");
    Find(loaded, f.avcodec_flush_buffers, "avcodec_flush_buffers");
    Find(loaded, f.av_packet_alloc, "av_packet_alloc");
    Find(loaded, f.av_packet_unref, "av_packet_unref");
    Find(loaded, f.av_packet_free, "av_packet_free");
    Find(loaded, f.sws_getContext, "sws_getContext");
    Find(loaded, f.sws_getCachedContext, "sws_getCachedContext");
    Find(loaded, f.sws_scale_frame, "sws_scale_frame");
    Find(loaded, f.sws_freeContext, "sws_freeContext");
}

void Load(Loaded& loaded) {
    try {
        for (std::size_t i = 0; i < LibraryNames.size(); ++i) {
            loaded.handles[i] = dlopen(LibraryNames[i].c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!loaded.handles[i]) throw std::runtime_error(std::string("Video: no decoders: ") + dlerror());
        }
        FindAll(loaded);
    } catch (const std::exception& error) {
        Unload(loaded);
        // Some callers only refuse the file; without this line a machine without the decoders would never say why.
        if (!loadsQuietly) Log::Error("No video or JPEG picture can be decoded: {}", error.what());
        throw;
    }
    // Whatever goes wrong is thrown to the caller: the decoders' own lines would go straight to standard error. Both
    // settings are the libraries' own, and unloading them forgets them.
    loaded.functions.av_log_set_level(AV_LOG_QUIET);
    loaded.functions.av_max_alloc(LargestAllocation);
}

/// The thread that loads and lets go of the libraries for those who asked ahead. It starts with the first to ask and
/// sleeps between requests.
class Keeper {
public:
    static Keeper& Get() {
        static Keeper keeper;
        return keeper;
    }

    ~Keeper() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_one();
        if (_thread.joinable()) _thread.join();
    }

    void Want() {
        {
            const std::scoped_lock lock(_mutex);
            // A load that failed is tried again only for a new round of requests, not over and over for this one.
            if (_wanted++ == 0) _refused = false;
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _changed.notify_one();
    }

    void Drop() {
        {
            const std::scoped_lock lock(_mutex);
            --_wanted;
        }
        _changed.notify_one();
    }

private:
    // The libraries' own state is made first, so that it is destroyed after the keeper lets them go at exit.
    Keeper() { State(); }

    void Run() {
        loadsQuietly = true;
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return _stopping || ToLoad() || ToLetGo(); });
            if (_stopping) break;
            if (ToLoad()) {
                lock.unlock();
                std::unique_ptr<Libraries> held;
                bool refused = false;
                try {
                    held = std::make_unique<Libraries>();
                } catch (const std::exception&) {
                    // The decode that was asked for will find nothing loaded, try again and say why.
                    refused = true;
                }
                lock.lock();
                _refused = refused;
                _held = std::move(held);
            } else {
                std::unique_ptr<Libraries> held = std::move(_held);
                lock.unlock();
                held.reset();
                lock.lock();
            }
        }
        std::unique_ptr<Libraries> held = std::move(_held);
        lock.unlock();
    }

    bool ToLoad() const { return _wanted > 0 && !_held && !_refused; }
    bool ToLetGo() const { return _wanted == 0 && _held; }

    std::mutex _mutex;
    std::condition_variable _changed;
    int _wanted = 0;
    bool _refused = false;
    bool _stopping = false;
    std::unique_ptr<Libraries> _held;
    std::thread _thread;
};

}  // namespace

LoadedAhead::LoadedAhead() {
    Keeper::Get().Want();
}

LoadedAhead::~LoadedAhead() {
    Keeper::Get().Drop();
}

Libraries::Libraries() {
    Loaded& loaded = State();
    const std::scoped_lock lock(loaded.mutex);
    if (loaded.users == 0) Load(loaded);
    ++loaded.users;
}

Libraries::~Libraries() {
    Loaded& loaded = State();
    const std::scoped_lock lock(loaded.mutex);
    if (--loaded.users == 0) Unload(loaded);
}

bool Libraries::AreLoaded() {
    Loaded& loaded = State();
    const std::scoped_lock lock(loaded.mutex);
    return loaded.users > 0;
}

const Functions& Api() {
    return State().functions;
}

}  // namespace Decoding
