/*
 * Turns the command line into a SimOptions record or a message saying what is wrong. Arguments are
 * read left to right, each flag taking its value from the next argument, and the first mistake
 * ends the parse. Rules that involve two options are checked after the loop, so the order of the
 * flags does not matter. When an option is repeated, the later value wins.
 */
#include "sim/SimOptions.h"

#include <charconv>

namespace {

// The longest run, in seconds of logic time: about three years, and 30 times it (the frame count)
// stays far inside 64 bits. Every count of seconds an option gives is bounded by it.
constexpr int64_t MAX_SECONDS = 100'000'000;

// The whole text must be the number: "12x" stops before the end and fails, and so do an empty
// text, a leading plus and a number too large for T. from_chars reports these by its return value
// and throws nothing.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

SimOptionsResult parseSimOptions(const std::vector<std::string>& args) {
    SimOptions o;
    bool secondsGiven = false;
    bool policyGiven = false;
    // A failed result carries no options, so a half-filled record does not reach the caller.
    auto fail = [](const std::string& message) { return SimOptionsResult{std::nullopt, message}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A value that looks like the next flag is that flag: "--save-dir --continue" names no folder.
        auto value = [&](std::string& out) {
            // On failure neither the index nor out changes. A single dash still counts as a value,
            // so "--seconds -5" reaches the range check and is refused there.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            // Moving the index here makes the loop skip the value. The reference a still names the
            // flag.
            out = args[++i];
            return true;
        };
        std::string v;
        // Parsing goes on after this, so a wrong argument next to --help is still reported.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--continue") {
            o.continueGame = true;
        } else if (a == "--stage") {
            // The order matters: the text is fetched, then parsed, then the number is checked.
            // Writing straight into the record is harmless, as a failure drops it whole.
            if (!value(v) || !parseNumber(v, o.stage) || o.stage < 1 || o.stage > 3) {
                return fail("--stage needs 1, 2 or 3");
            }
        } else if (a == "--seconds") {
            if (!value(v) || !parseNumber(v, o.seconds) || o.seconds < 0 || o.seconds > MAX_SECONDS) {
                return fail("--seconds needs a whole number of seconds from 0 to 100000000");
            }
            // The record holds a default for seconds, so the value alone cannot tell whether the
            // flag was given. The --forecast check below needs to know.
            secondsGiven = true;
        } else if (a == "--policy") {
            if (!value(v) || (v != "idle" && v != "greedy")) return fail("--policy needs idle or greedy");
            // The test above leaves two possible words, so anything but idle is greedy here.
            o.policy = v == "idle" ? SimPolicy::Idle : SimPolicy::Greedy;
            policyGiven = true;
        } else if (a == "--seed") {
            if (!value(v) || !parseNumber(v, o.seed)) return fail("--seed needs a non-negative whole number");
        } else if (a == "--lang") {
            if (!value(v) || (v != "en" && v != "cn")) return fail("--lang needs en or cn");
            o.language = v == "en" ? Language::EN : Language::CN;
        } else if (a == "--save-dir") {
            if (!value(v) || v.empty()) return fail("--save-dir needs a folder");
            o.saveDir = v;
        } else if (a == "--report-every") {
            int64_t s = 0;
            // Zero is refused here, unlike for --seconds and --forecast: a distance of 0 stands
            // for no periodic rows in runForecast.
            if (!value(v) || !parseNumber(v, s) || s <= 0 || s > MAX_SECONDS)
                return fail("--report-every needs a whole number of seconds from 1 to 100000000");
            o.reportEverySeconds = s;
        } else if (a == "--csv") {
            if (!value(v) || v.empty()) return fail("--csv needs a file");
            o.csvFile = v;
        } else if (a == "--forecast") {
            int64_t s = 0;
            // Zero is allowed and gives a forecast of no frames.
            if (!value(v) || !parseNumber(v, s) || s < 0 || s > MAX_SECONDS)
                return fail("--forecast needs a whole number of seconds from 0 to 100000000");
            o.forecastSeconds = s;
        } else if (a == "--chart") {
            if (!value(v) || v.empty()) return fail("--chart needs a PNG file");
            o.chartFile = v;
        } else {
            return fail("unknown argument: " + a);
        }
    }
    if (o.continueGame && !o.saveDir) return fail("--continue needs --save-dir");
    // The flags count, not their values: "--forecast 60 --seconds 600" is refused even though 600
    // is the default.
    if (o.forecastSeconds && (secondsGiven || policyGiven))
        return fail("--forecast runs no game: it takes neither --seconds nor --policy");
    return SimOptionsResult{o, ""};
}

// This text repeats by hand what code decides elsewhere: the bound MAX_SECONDS and the checks
// above, and the order of actions and the wood limit of 100 in GreedyPolicy::act. A change to one
// of them has to be made here as well.
std::string simUsage() {
    return R"(verdalo-sim: the island's gameplay core, content and saving without a window.

Usage: verdalo-sim [options]
  --stage 1|2|3       start a new game of this stage (default 1)
  --seconds N         logic time to run, in seconds, 0 to 100000000 (default 600; 30 logic
                      frames a second)
  --policy idle|greedy
                      idle: the player does nothing.
                      greedy: once per second of logic time, acting only where a board would
                      allow it, in this order: transform every factory that can be transformed;
                      upgrade every construction that can be upgraded; clear rubbish while it is
                      affordable; cut one full-grown forest when wood is below 100; then buy on the
                      first construction land (map order) a small factory if there are no more
                      factories than forests and it is affordable, else a small forest if
                      affordable.
  --seed N            seed of all randomness: construction ids and the organization's pick
                      (default 1)
  --lang en|cn        language of the run (default: the save's, English without one)
  --save-dir DIR      read and write DIR/save.json as the game does; autosave every 300 logic frames
  --continue          continue the game in DIR/save.json instead of starting a stage
  --report-every S    print a table row every S seconds of logic time, 1 to 100000000
  --csv FILE          also write the table's rows to FILE as CSV (with --report-every, every
                      row; without, the last)
  --chart FILE        draw the amounts of coins, wood and carbon over the whole run into the PNG
                      file FILE
  --forecast N        forecast N seconds, 0 to 100000000, of the started or continued game
                      without running it (nothing is saved): the table, --csv and --chart as an
                      idle run of N seconds would give them, and the events met on the way (the
                      government's rewards and fines, the organization's shutdowns, achievements)
  --log               print the game's log lines
  --help              this text

Exit codes: 0 done; 2 bad arguments; 3 --continue without a readable save; 4 a save failed;
5 the --csv or --chart file could not be written; 6 the game (or another simulator) is running
with the save in DIR.
)";
}
