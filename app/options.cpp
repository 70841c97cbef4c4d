#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/time/time.h"

namespace app {

namespace {

template <class T>
bool parseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

const char* usageText() {
    return "usage: ironhive [options]\n"
           "  --help               show this help and exit\n"
           "  --version            print the version and exit\n"
           "  --headless           run with no window and no sound, a fixed frame time,\n"
           "                       as fast as possible\n"
           "  --seconds N          (headless) stop after N game seconds and print a summary\n"
           "  --frame-time T       (headless) seconds per frame, default 0.016667\n"
           "  --seed S             seed of the random source\n"
           "  --dev                developer mode: test district 932, never loads the save,\n"
           "                       English, nothing sent off the machine\n"
           "  --data-dir DIR       keep saves and the log in DIR\n"
           "  --config-dir DIR     read settings from DIR\n"
           "  --assets DIR         load the game's assets from DIR\n"
           "  --district ID        open district ID fresh, whatever the save says\n"
           "  --print-save         print every saved key with its value and exit\n"
           "  --describe-district ID  print a district's header and record counts and exit\n"
           "  --screenshot FILE    render offscreen, write a PNG and exit\n"
           "  --frames N           (screenshot) frames to render first, default 1\n"
           "  --size WxH           window or screenshot size, default 1280x720\n"
           "  --quality NAME       graphics quality level, for this run\n"
           "  --language L         system, english or turkish, for this run\n"
           "  --fullscreen, --windowed  window mode, for this run\n"
           "  --input-script FILE  play scripted input (one event per line)\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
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
            if (!parseNumber(v, s) || s < 0) {
                error = "--seconds needs a number of seconds, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--frame-time") {
            if (!value(v)) return std::nullopt;
            float t = 0;
            // The engine caps a frame at a third of a second; a longer fixed frame would lie.
            if (!parseNumber(v, t) || !(t > 0.0f) || t > eng::Time::kMaximumDeltaTime) {
                error = "--frame-time needs seconds above 0 and at most 0.333, not '" +
                        std::string(v) + "'";
                return std::nullopt;
            }
            o.frameTime = t;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            unsigned long long s = 0;
            if (!parseNumber(v, s)) {
                error = "--seed needs a whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--config-dir") {
            if (!value(v)) return std::nullopt;
            o.configDir = v;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else if (a == "--print-save") {
            o.printSave = true;
        } else if (a == "--describe-district" || a == "--district") {
            if (!value(v)) return std::nullopt;
            int id = 0;
            if (!parseNumber(v, id)) {
                error = std::string(a) + " needs a district id, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            (a == "--district" ? o.district : o.describeDistrict) = id;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.frames) || o.frames < 1) {
                error = "--frames needs a whole number above 0, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            if (x == std::string_view::npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || o.width < 16 || o.height < 16 ||
                o.width > 8192 || o.height > 8192) {
                error = "--size needs WIDTHxHEIGHT, such as 1280x720, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (a == "--quality") {
            if (!value(v)) return std::nullopt;
            o.quality = v;
        } else if (a == "--language") {
            if (!value(v)) return std::nullopt;
            if (v != "system" && v != "english" && v != "turkish") {
                error = "--language needs system, english or turkish, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.language = v;
        } else if (a == "--fullscreen" || a == "--windowed") {
            o.fullscreen = a == "--fullscreen";
        } else if (a == "--input-script") {
            if (!value(v)) return std::nullopt;
            o.inputScript = v;
        } else {
            error = "unknown option '" + std::string(a) + "' (see --help)";
            return std::nullopt;
        }
    }
    if (o.seconds && !o.headless) {
        error = "--seconds needs --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
