/*
 * Turns the command line into an Options value, or into one error line that main() prints before
 * it exits with 2. A single pass over argv matches each argument against the known options, takes
 * a value from the next argument where one is needed, and checks it before storing it. Rules that
 * involve several options run after the pass, so their order on the command line does not matter.
 * The first failure ends the parse, and a half-filled Options never reaches the caller.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/platform/number_text.h"
#include "engine/platform/printable_text.h"
#include "engine/render/quality.h"
#include "engine/time/time.h"

namespace app {

namespace {

template <class T>
bool parseNumber(std::string_view s, T& out) {
    // The type of the destination decides how the text is read, so callers pass a variable of the
    // type they want to store. Range checks belong to the caller and come after this call in the
    // same || chain, because the number means something only once this has returned true.
    return eng::parseNumberText(s, out);
}

// An option's value as it may appear in an error line: short, printable, quoted.
std::string shown(std::string_view v) {
    std::string out = "'";
    out += eng::printableExcerpt(v, 60);
    out += "'";
    return out;
}

// Folders and files named on the command line: an empty name would silently mean the home
// folders or "no file", which is never what was asked for.
bool nonEmpty(std::string_view option, std::string_view v, std::string& error) {
    // Runs after value() in the || chains below, so an option at the very end of the command line
    // gets "needs a value", while an explicit empty argument gets the message here.
    if (!v.empty()) return true;
    error = std::string(option) + " needs a name, not an empty text";
    return false;
}

// A run longer than this is a typing mistake, and the frame bound of a headless run must stay
// a sensible whole number.
constexpr double kMaxSeconds = 1.0e6;
// Below this a fixed frame time makes a run of billions of frames that advance nothing.
constexpr float kMinFrameTime = 1.0e-3f;

}  // namespace

// Adjacent literals join into one static string, so the caller prints it without owning or freeing
// it. The defaults shown here (1280x720, 0.016667, 1 frame) are typed by hand and must be changed
// together with the initializers in Options.
const char* usageText() {
    return "usage: ironhive [options]\n"
           "  --help               show this help and exit\n"
           "  --version            print the version and exit\n"
           "  --headless           run with no window and no sound, a fixed frame time,\n"
           "                       as fast as possible\n"
           "  --seconds N          (headless, screenshot) stop after N seconds of play, counted\n"
           "                       on the unscaled clock input scripts use; headless prints\n"
           "                       a summary line\n"
           "  --frame-time T       (headless) seconds per frame, default 0.016667\n"
           "  --seed S             seed of the random source\n"
           "  --dev                developer mode: test district 932, never loads the save,\n"
           "                       English, nothing sent off the machine; saves go to a\n"
           "                       store of their own, prefs-dev.sqlite beside the save,\n"
           "                       never into the player's (--print-save --dev shows it)\n"
           "  --data-dir DIR       keep saves and the log in DIR\n"
           "  --config-dir DIR     read settings from DIR\n"
           "  --assets DIR         load the game's assets from DIR\n"
           "  --district ID        open district ID fresh, whatever the save says; a test\n"
           "                       district (900 to 999) saves into prefs-dev.sqlite, as\n"
           "                       --dev does\n"
           "  --print-save         print every saved key with its value and exit\n"
           "  --describe-district ID  print a district's header and record counts and exit\n"
           "  --screenshot FILE    render offscreen, write a PNG and exit\n"
           "  --frames N           (screenshot) frames to render first, default 1\n"
           "  --size WxH           window or screenshot size, default 1280x720; headless,\n"
           "                       the screen the interface is laid out for\n"
           "  --pixel-ratio R      (headless, screenshot) screen pixels per CSS pixel of that\n"
           "                       screen, 1 to 8 (a phone's 2 or 3; 420 dpi is 2.625)\n"
           "  --touch-screen       (headless, screenshot) that screen is touched with fingers\n"
           "  --quality NAME       graphics quality level, for this run\n"
           "  --language L         system, english or turkish, for this run\n"
           "  --fullscreen, --windowed  window mode, for this run\n"
           "  --input-script FILE  play scripted input (one event per line)\n"
           "  --autoplay           a computer drives the player's car, fires and answers\n"
           "                       the dialogs, from district to district\n"
           "  --skip-goal-card     open every district straight into play, without the goal\n"
           "                       card of its first opening (for scripted runs)\n"
           "  --dump-ui            (headless, screenshot) at the end, print one line per\n"
           "                       visible interface element: name path, rectangle in\n"
           "                       canvas pixels (720 high; 1280 wide at 16:9), text, whether\n"
           "                       it is a button\n"
           "  --benchmark SECONDS  play district 1 fresh with a built-in drive and fire for\n"
           "                       SECONDS of play, then print the frame statistics\n"
           "  --offscreen          (benchmark) render into an offscreen target of --size,\n"
           "                       no display needed\n";
}

// A repeated option overwrites its earlier value, so the last one wins. --help and --version only
// set a flag and do not stop the pass: a bad option after them still makes the whole parse fail.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Takes the next argument whatever it looks like: in "--seconds --headless" the second
        // word becomes the value and is then refused as a number. Moving i here keeps the loop
        // from reading the value as an option: for "--seed 5 --dev", i goes from 1 to 2 here and
        // the loop goes on at 3. The view a was taken before the move, so it still names the
        // option in messages.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = "option " + std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            double s = 0;
            // NaN compares false with both bounds and would pass them, so isfinite has to refuse
            // it. Zero is accepted and differs from an absent option, since the field is an
            // optional.
            if (!parseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMaxSeconds) {
                error = "--seconds needs a number of seconds from 0 to 1000000, not " + shown(v);
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--frame-time") {
            if (!value(v)) return std::nullopt;
            float t = 0;
            // The engine caps a frame at a third of a second; a longer fixed frame would lie.
            if (!parseNumber(v, t) || !std::isfinite(t) || t < kMinFrameTime ||
                t > eng::Time::kMaximumDeltaTime) {
                error = "--frame-time needs seconds from 0.001 to at most 0.333, not " + shown(v);
                return std::nullopt;
            }
            // maxHeadlessFrames divides by this value, so the lower bound also limits the length
            // of a run: 10 seconds at 1/60 allow about (10 + 10) * 60 * 4 + 1000 = 5800 frames,
            // and at 0.001 about 81000.
            o.frameTime = t;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            unsigned long long s = 0;
            if (!parseNumber(v, s)) {
                error = "--seed needs a whole number, not " + shown(v);
                return std::nullopt;
            }
            // Stored as an optional so that seed 0 is a real choice; main() seeds the random
            // source only when a seed was given.
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(v) || !nonEmpty(a, v, error)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--config-dir") {
            if (!value(v) || !nonEmpty(a, v, error)) return std::nullopt;
            o.configDir = v;
        } else if (a == "--assets") {
            if (!value(v) || !nonEmpty(a, v, error)) return std::nullopt;
            o.assetsDir = v;
        } else if (a == "--print-save") {
            o.printSave = true;
        } else if (a == "--describe-district" || a == "--district") {
            // Both options take an id and share this check; the conditional below selects which
            // field receives it. Only the number's form is tested here: main() looks the
            // --district id up in the list of districts later.
            if (!value(v)) return std::nullopt;
            int id = 0;
            if (!parseNumber(v, id)) {
                error = std::string(a) + " needs a district id, not " + shown(v);
                return std::nullopt;
            }
            (a == "--district" ? o.district : o.describeDistrict) = id;
        } else if (a == "--screenshot") {
            if (!value(v) || !nonEmpty(a, v, error)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Parses straight into the field. A refused value may leave it changed, which does no
            // harm because the whole Options is dropped on return.
            if (!parseNumber(v, o.frames) || o.frames < 1) {
                error = "--frames needs a whole number above 0, not " + shown(v);
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first lower-case x: "1280x720" has it at index 4, giving "1280" and
            // "720". The npos test must come first, since npos + 1 wraps to 0 and the whole text
            // would be read as the height. With "800x" the second part is an empty view, still a
            // valid substr. Each side may be from 16 to 8192, both ends included.
            const size_t x = v.find('x');
            if (x == std::string_view::npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || o.width < 16 || o.height < 16 ||
                o.width > 8192 || o.height > 8192) {
                error = "--size needs WIDTHxHEIGHT, such as 1280x720, not " + shown(v);
                return std::nullopt;
            }
        } else if (a == "--pixel-ratio") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.pixelRatio) || !std::isfinite(o.pixelRatio) ||
                o.pixelRatio < 1.0f || o.pixelRatio > 8.0f) {
                error = "--pixel-ratio needs a number from 1 to 8, not " + shown(v);
                return std::nullopt;
            }
        } else if (a == "--touch-screen") {
            o.touchScreen = true;
        } else if (a == "--quality") {
            if (!value(v)) return std::nullopt;
            // A local object tests the name, so parsing leaves the engine's shared quality
            // settings alone; the level is put into force later, by other code.
            eng::QualitySettings levels;
            if (!levels.setLevelByName(std::string(v))) {
                std::string names;
                // The list comes from the levels themselves, so the message follows any change to
                // them. The comma goes before each name but the first.
                for (const std::string& n : levels.names())
                    names += (names.empty() ? "" : ", ") + n;
                error = "unknown quality level " + shown(v) + " (one of: " + names + ")";
                return std::nullopt;
            }
            o.quality = v;
        } else if (a == "--language") {
            if (!value(v)) return std::nullopt;
            // main() dereferences the result of LanguageFromName without a test, so a name
            // accepted here must be one that function knows.
            if (v != "system" && v != "english" && v != "turkish") {
                error = "--language needs system, english or turkish, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.language = v;
        } else if (a == "--fullscreen" || a == "--windowed") {
            // Two options share one field and the later one wins. Left unset, it keeps the window
            // mode of the player's settings.
            o.fullscreen = a == "--fullscreen";
        } else if (a == "--benchmark") {
            if (!value(v)) return std::nullopt;
            double s = 0;
            // Zero is refused, unlike for --seconds, and the form !(s > 0.0) refuses NaN as well.
            if (!parseNumber(v, s) || !std::isfinite(s) || !(s > 0.0) || s > kMaxSeconds) {
                error = "--benchmark needs seconds above 0 and at most 1000000, not " + shown(v);
                return std::nullopt;
            }
            o.benchmark = s;
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--dump-ui") {
            o.dumpUi = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--skip-goal-card") {
            o.skipGoalCard = true;
        } else if (a == "--input-script") {
            if (!value(v) || !nonEmpty(a, v, error)) return std::nullopt;
            // The error_code overloads report a failed lookup as false instead of throwing, so a
            // bad path ends in an error line. Only the kind of file is checked here; loadScript
            // parses the contents later.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(std::string(v), ec)) {
                error = "--input-script needs a script file; " + shown(v) +
                        (std::filesystem::is_directory(std::string(v), ec) ? " is a directory"
                         : std::filesystem::exists(std::string(v), ec) ? " is not a regular file"
                                                                       : " does not exist");
                return std::nullopt;
            }
            o.inputScript = v;
        } else {
            // Names are compared whole, so "--seconds=5" and a stray word without dashes both end
            // here.
            error = "unknown option " + shown(a) + " (see --help)";
            return std::nullopt;
        }
    }
    // These tests ask whether an optional holds a value, not what the value is.
    if (o.offscreen && !o.benchmark) {
        error = "--offscreen needs --benchmark";
        return std::nullopt;
    }
    // main() runs one command and looks for a screenshot first, then a benchmark, then headless;
    // refusing the mix keeps one request from silently hiding another.
    if (o.benchmark && (o.headless || !o.screenshot.empty())) {
        error = "--benchmark renders: it cannot run with --headless or --screenshot";
        return std::nullopt;
    }
    // A benchmark carries its own length, so "--benchmark 30 --seconds 10" is refused here too. A
    // value of 0 counts as given.
    if (o.seconds && !o.headless && o.screenshot.empty()) {
        error = "--seconds needs --headless or --screenshot";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
