/*
 * Reads a recipe statement by statement into a kit and a list of sounds. ReadStatements breaks the
 * text into words, and Reader picks a handler by the first one; options go through the tables,
 * notes through ParsePhrase, and a play line ends in Perform, which adds to the newest sound.
 * Order matters: a name must be defined before it is used, and settings given before the first
 * sound are copied into each sound of the file. ReadRecipes catches a RecipeError on the way and
 * puts the file and line in front.
 */
#include "sound/RecipeReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <sstream>

#include "sound/Part.h"

namespace {

using Words = std::span<const std::string>;

/// A `name=number` word, the field that it sets and the values that it may have.
template <typename Record>
struct Option {
    std::string_view name;
    double Record::* field;
    double lowest;
    double highest;
};

// Attack, release, bend-time and resonance start above zero because the voice divides by them. The
// defaults of 0 for decay and formant lie outside their ranges, so those two are switched off by
// leaving the option out.
constexpr Option<Layer> LayerOptions[] = {
    {"gain", &Layer::gain, 0, 100},
    {"ratio", &Layer::ratio, 0.01, 100},
    {"detune", &Layer::detune, -12, 12},
    {"pan", &Layer::pan, -1, 1},
    {"attack", &Layer::attack, 0.001, 60},
    {"decay", &Layer::decay, 0.005, 60},
    {"release", &Layer::release, 0.005, 60},
    {"bend", &Layer::bend, -48, 48},
    {"bend-time", &Layer::bendTime, 0.001, 60},
    {"vibrato", &Layer::vibrato, 0, 24},
    {"vibrato-rate", &Layer::vibratoRate, 0, 200},
    {"tremolo", &Layer::tremolo, 0, 1},
    {"tremolo-rate", &Layer::tremoloRate, 0, 200},
    {"harmonics", &Layer::harmonics, 1, 64},
    {"slope", &Layer::slope, 0, 10},
    {"damping", &Layer::damping, 0, 1000},
    {"formant", &Layer::formant, 20, 16000},
    {"resonance", &Layer::resonance, 0.1, 100},
};

// The lower bound of every must stay above 0, or AddArpeggio would never reach the end of a chord.
constexpr Option<Part> PartOptions[] = {
    {"at", &Part::at, 0, 1000},        {"step", &Part::step, 0.001, 100},
    {"repeat", &Part::repeat, 1, 500}, {"transpose", &Part::transpose, -48, 48},
    {"hold", &Part::hold, 0.01, 100},  {"gain", &Part::gain, 0, 100},
    {"swell", &Part::swell, 0, 100},   {"pan", &Part::pan, -1, 1},
    {"spread", &Part::spread, 0, 1},   {"strum", &Part::strum, 0, 10},
    {"loose", &Part::loose, 0, 1},     {"every", &Part::every, 0.01, 100},
};

constexpr Option<Room> RoomOptions[] = {{"wet", &Room::wet, 0, 2}, {"time", &Room::time, 0.1, 20}};

// Serves layers, parts and rooms alike: the member pointer in the matching row says which field to
// set. A repeated option overwrites the earlier value.
template <typename Record, std::size_t Count>
void SetOption(Record& record, const Option<Record> (&options)[Count], std::string_view word) {
    const std::size_t equals = word.find('=');
    if (equals == word.npos) throw RecipeError("expected name=value, not '{}'", word);
    const auto option = std::ranges::find(options, word.substr(0, equals), &Option<Record>::name);
    if (option == std::end(options)) throw RecipeError("there is no option '{}' here", word.substr(0, equals));
    record.*option->field = ParseNumber(word.substr(equals + 1), option->lowest, option->highest);
}

const std::string& Only(Words words) {
    if (words.size() != 1) throw RecipeError("expected one value, not {}", words.size());
    return words.front();
}

/// The words before and after the lone "=" of a line that names something and then lists notes.
std::pair<Words, Words> SplitAtNotes(Words words) {
    // Only a word that is exactly "=" matches, so gain=0.5 in front of it stays whole. The first
    // half is never empty, which Play relies on for head.front(); the second may be.
    const auto equals = std::ranges::find(words, "=");
    if (equals == words.begin() || equals == words.end()) throw RecipeError("expected a name, then ' = ' and notes");
    return {{words.begin(), equals}, {equals + 1, words.end()}};
}

std::vector<std::size_t> ParsePattern(std::string_view text) {
    std::vector<std::size_t> pattern;
    for (const std::string_view place : Split(text, ',')) {
        // ParseNumber refuses 0 here, so a rest is written as a dot: 1,.,3 becomes 1, 0, 3.
        pattern.push_back(place == "." ? 0 : static_cast<std::size_t>(ParseNumber(place, 1, 16)));
    }
    return pattern;
}

// Holds at least one word, the keyword. The line is where the statement began, so a mistake in a
// joined line is reported there.
struct Statement {
    int line;
    std::vector<std::string> words;
};

/// Drops comments, and joins a line that starts with a bar line to the one before it.
std::vector<Statement> ReadStatements(std::istream& text) {
    std::vector<Statement> statements;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::istringstream words(line);
        bool isFirst = true;
        // Only a word that begins with '#' opens a comment, so F#5 is still read as a note.
        for (std::string word; words >> word && !word.starts_with('#'); isFirst = false) {
            // With nothing to join, a leading bar line becomes a statement of its own, which
            // ReadSetting then refuses.
            if (isFirst && (word != "|" || statements.empty())) statements.push_back({number});
            statements.back().words.push_back(word);
        }
    }
    return statements;
}

/// Carries out the statements of one file. Settings before its first sound hold for all its sounds.
class Reader {
public:
    Reader(const std::filesystem::path& file, Kit& kit, std::vector<Score>& scores) : _kit(kit), _scores(scores) {
        _defaults.file = file;
    }

    void Read(std::string_view keyword, Words words) {
        if (keyword == "instrument") return BeginInstrument(Only(words));
        if (keyword == "tone") return AddLayer(Source::Tone, words);
        if (keyword == "noise") return AddLayer(Source::Noise, words);
        if (keyword == "phrase") return AddPhrase(words);
        if (keyword == "sound") return BeginSound(Only(words));
        if (keyword == "play") return Play(words);
        ReadSetting(keyword, words);
    }

    /// Sets what depends on the tempo that the sound has at its end.
    void EndSound() {
        // Before this file's first sound, the last score could belong to another file or not
        // exist. A loop of 16 beats at tempo 120 gives 8 seconds, and 0 beats stay 0.
        if (_isInSound) _scores.back().loopSeconds = _pulse.Seconds(_loopBeats);
    }

private:
    // Looked up anew on each call, since a reference into the vector could dangle once another
    // sound is added.
    Score& CurrentScore() { return _isInSound ? _scores.back() : _defaults; }
    Pulse& CurrentPulse() { return _isInSound ? _pulse : _defaultPulse; }
    double& CurrentLoopBeats() { return _isInSound ? _loopBeats : _defaultLoopBeats; }

    void ReadSetting(std::string_view keyword, Words words) {
        if (keyword == "labels") {
            CurrentScore().labels.assign(words.begin(), words.end());
        } else if (keyword == "loudness") {
            CurrentScore().loudness = ParseNumber(Only(words), -60, 0);
        } else if (keyword == "reverb") {
            // Only the named options change, so a sound that sets just wet keeps the time set for
            // the file.
            for (const std::string& word : words) SetOption(CurrentScore().room, RoomOptions, word);
        } else if (keyword == "loop") {
            // 0 is refused, so a sound can change a loop set for the whole file but not remove it.
            CurrentLoopBeats() = ParseNumber(Only(words), 0.1, 1000);
        } else if (keyword == "tempo") {
            CurrentPulse().tempo = ParseNumber(Only(words), 20, 1000);
        } else if (keyword == "meter") {
            CurrentPulse().beatsPerBar = ParseNumber(Only(words), 1, 16);
        } else {
            throw RecipeError("there is no statement '{}'", keyword);
        }
    }

    void BeginInstrument(const std::string& name) {
        // Shared with the kit, so layers added by later lines reach the entry made here.
        _instrument = std::make_shared<Instrument>();
        if (!_kit.instruments.emplace(name, _instrument).second) throw RecipeError("'{}' is defined twice", name);
    }

    void AddLayer(Source source, Words words) {
        if (!_instrument) throw RecipeError("a layer must follow an 'instrument' line");
        Layer& layer = _instrument->emplace_back(Layer{.source = source});
        for (const std::string& word : words) SetOption(layer, LayerOptions, word);
    }

    void AddPhrase(Words words) {
        const auto [name, notes] = SplitAtNotes(words);
        // The notes are parsed before the name is stored, so a phrase can use earlier phrases but
        // not itself, and it is kept fully expanded.
        if (!_kit.phrases.emplace(Only(name), ParsePhrase(notes, _kit.phrases)).second) {
            throw RecipeError("'{}' is defined twice", Only(name));
        }
    }

    void BeginSound(const std::string& name) {
        if (!std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; })) {
            throw RecipeError("a sound's name may hold only letters, digits and '_'");
        }
        // Looks through the whole list, so sounds that were there before this file count too.
        if (std::ranges::count(_scores, name, &Score::name) > 0) throw RecipeError("'{}' is defined twice", name);
        // Must run before the new score is added and the pulse is reset, as it works on the last
        // score with the old tempo.
        EndSound();
        _scores.emplace_back(_defaults).name = name;
        _pulse = _defaultPulse;
        _loopBeats = _defaultLoopBeats;
        // Makes a tone or noise line an error until the next instrument line.
        _instrument = nullptr;
        _isInSound = true;
    }

    void Play(Words words) {
        if (!_isInSound) throw RecipeError("'play' must follow a 'sound' line");
        const auto [head, notes] = SplitAtNotes(words);
        const auto instrument = _kit.instruments.find(head.front());
        if (instrument == _kit.instruments.end()) throw RecipeError("there is no instrument '{}'", head.front());

        constexpr std::string_view PatternOption = "pattern=";
        Part part{.instrument = instrument->second, .phrase = ParsePhrase(notes, _kit.phrases)};
        for (const std::string_view word : head.subspan(1)) {
            if (word.starts_with(PatternOption)) {
                part.pattern = ParsePattern(word.substr(PatternOption.size()));
            } else {
                SetOption(part, PartOptions, word);
            }
        }
        // Strokes counts in whole rounds, so a repeat of 2.5 would play three times.
        if (part.repeat != std::floor(part.repeat)) throw RecipeError("repeat={:g} is not a whole number", part.repeat);
        // Notes are timed with the tempo as it stands now; a later tempo line affects only the
        // plays after it and the loop.
        Perform(part, _pulse, _scores.back().notes);
    }

    Kit& _kit;
    std::vector<Score>& _scores;
    Score _defaults;
    Pulse _defaultPulse;
    Pulse _pulse;
    /// Kept in beats until the sound ends, as its tempo may change after the loop is set.
    double _defaultLoopBeats = 0;
    double _loopBeats = 0;
    std::shared_ptr<Instrument> _instrument;
    bool _isInSound = false;
};

}  // namespace

void ReadRecipes(std::istream& text, const std::filesystem::path& file, Kit& kit, std::vector<Score>& scores) {
    Reader reader(file, kit, scores);
    for (const Statement& statement : ReadStatements(text)) {
        try {
            reader.Read(statement.words.front(), Words(statement.words).subspan(1));
        } catch (const RecipeError& error) {
            // Whatever was read before the mistake stays in the kit and the scores.
            throw RecipeError("{}:{}: {}", file.string(), statement.line, error.what());
        }
    }
    // No further sound line comes to close the last sound, so it is closed here.
    reader.EndSound();
}
