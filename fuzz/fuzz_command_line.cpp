// The game's command line and the dates it takes: the input, split at newlines, as the words after
// the program name; each word is also read as an ISO date-time. A parse either succeeds or throws
// CLI11's own error; an accepted date lies in the years and offsets the clock takes, and printed
// with its offset it reads back as the same moment. Words are kept to plain names (no "/" or NUL),
// and the folder --data-dir makes is always the scratch folder.
#include <chrono>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "app/CommandLine.h"
#include "engine/WallClock.h"
#include "platform/TimeText.h"

namespace {

void CheckDate(const std::string& word) {
    const auto parsed = engine::WallClock::ParseIso(word);
    if (!parsed) return;
    using namespace std::chrono;
    const int year = static_cast<int>(year_month_day(floor<days>(parsed->Local())).year());
    if (year < engine::WallClock::MIN_YEAR || year > engine::WallClock::MAX_YEAR) __builtin_trap();
    if (std::abs(parsed->utcOffset.count()) > engine::WallClock::MAX_OFFSET_MINUTES) __builtin_trap();
    // Printed with its offset and read again: the same moment, to the millisecond.
    const auto again = engine::WallClock::ParseIso(platform::FormatIsoLocal(*parsed));
    if (!again || floor<milliseconds>(again->instant) != floor<milliseconds>(parsed->instant)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    std::vector<std::string> words{"sketchfill"};
    std::string word;
    for (char c : FuzzText(data, size)) {
        if (c == '\n') {
            words.push_back(std::move(word));
            word.clear();
        } else {
            // No paths, and no NUL that would end a word early for the parser.
            word += c == '/' || c == '\0' ? '_' : c;
        }
        if (words.size() > 64) return 0;
    }
    words.push_back(std::move(word));
    for (std::size_t i = 1; i < words.size(); ++i) CheckDate(words[i]);
    // --data-dir makes its folder while the line is parsed, and the parser reads options in more
    // spellings than one: no word may name it, and when one tried, it is given the scratch folder.
    const std::string dataDir = (ScratchFolder() / "data").string();
    bool namedDataDir = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        for (std::size_t at = words[i].find("data-dir"); at != std::string::npos; at = words[i].find("data-dir", at)) {
            words[i][at + 4] = '_';
            namedDataDir = true;
        }
    }
    if (namedDataDir) words.push_back("--data-dir=" + dataDir);

    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    CLI::App cli{"fuzz"};
    app::GameOptions options;
    app::AddGameOptions(cli, options);
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Error&) {
        return 0;
    }
    if (options.frames < 0 || !(options.seconds >= 0)) __builtin_trap();  // the checks held
    if (!options.dataDir.empty() && options.dataDir != dataDir) __builtin_trap();
    return 0;
}
