// Turns recipes and scores into WAV files, and lists them in clips.txt for the game.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include <fmt/ranges.h>

#include "sound/Mixer.h"
#include "sound/RecipeReader.h"
#include "sound/Wav.h"

namespace fs = std::filesystem;

namespace {

bool IsKit(const fs::path& file) {
    return file.extension() == ".kit";
}

fs::path WavPath(const fs::path& folder, const Score& score) {
    return folder / (score.name + ".wav");
}

void ReadFile(const fs::path& file, Kit& kit, std::vector<Score>& scores) {
    std::ifstream text(file);
    if (!text) throw RecipeError("{}: cannot be read", file.string());
    ReadRecipes(text, file, kit, scores);
}

/// An interrupted build must not leave half a file that looks up to date.
void WriteFile(const fs::path& file, const std::string& bytes) {
    const fs::path temporary = file.string() + ".part";
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // only at the end, such as on a full disk. The rename comes last and puts the whole file in
    // place in one step.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(temporary, file);
}

// Kits are read first, wherever they stand among the arguments, so that every score file can use
// them.
std::vector<Score> ReadScores(const std::vector<fs::path>& files) {
    Kit shared;
    std::vector<Score> scores;
    for (const fs::path& file : files) {
        if (IsKit(file)) ReadFile(file, shared, scores);
    }
    for (const fs::path& file : files) {
        if (IsKit(file)) continue;
        // Each score file gets its own copy of the kit, so what it defines does not reach the next
        // file.
        Kit own = shared;
        ReadFile(file, own, scores);
    }
    return scores;
}

/// When something that every clip depends on last changed: a kit, or this program.
fs::file_time_type LastSharedChange(const std::vector<fs::path>& files) {
    // On Linux this link leads to the running binary, so a rebuilt compiler renders every clip
    // again.
    fs::file_time_type time = fs::last_write_time("/proc/self/exe");
    for (const fs::path& file : files) {
        if (IsKit(file)) time = std::max(time, fs::last_write_time(file));
    }
    return time;
}

void RenderChanged(const std::vector<Score>& scores, const fs::path& folder, fs::file_time_type sharedChange) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The workers share one counter, so each score is taken once. With 3 scores they get 0, 1
        // and 2, and a worker that draws 3 or more stops.
        for (std::size_t index = next++; index < scores.size(); index = next++) {
            const Score& score = scores[index];
            const fs::path wav = WavPath(folder, score);
            const fs::file_time_type change = std::max(sharedChange, fs::last_write_time(score.file));
            // An equal time counts as out of date, since a source may change within the same clock
            // tick as the last render.
            if (!fs::exists(wav) || fs::last_write_time(wav) <= change) WriteFile(wav, EncodeWav(RenderScore(score)));
        }
    };
    // The hardware count may be 0 when unknown, and without the minimum of one worker nothing
    // would be rendered.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Waits for the worker and rethrows its exception here, which takes a failed render to the
    // handler in main.
    for (auto& worker : workers) worker.get();
}

void RemoveLeftovers(const std::vector<Score>& scores, const fs::path& folder) {
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() != ".wav") continue;
        // Deletes any WAV in the folder whose name matches no score, whoever put it there.
        if (std::ranges::count(scores, file.stem().string(), &Score::name) == 0) fs::remove(file);
    }
}

void WriteList(const std::vector<Score>& scores, const fs::path& folder) {
    std::string list;
    for (const Score& score : scores) {
        // The length is read from the WAV on disk, so every clip must be rendered before this
        // runs. A line reads like "chime 1.5000 bell soft".
        const double seconds = WavSeconds(WavPath(folder, score));
        list += fmt::format("{} {:.4f} {}\n", score.name, seconds, fmt::join(score.labels, " "));
    }
    WriteFile(folder / "clips.txt", list);
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        fmt::print(stderr, "usage: sound-compiler OUTPUT-FOLDER FILE...\n");
        return EXIT_FAILURE;
    }
    try {
        const fs::path folder = arguments[1];
        const std::vector<fs::path> files(arguments + 2, arguments + count);
        // All input is read before the folder is touched, so a recipe error leaves the earlier
        // output as it was.
        const std::vector<Score> scores = ReadScores(files);
        fs::create_directories(folder);
        RenderChanged(scores, folder, LastSharedChange(files));
        RemoveLeftovers(scores, folder);
        WriteList(scores, folder);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
