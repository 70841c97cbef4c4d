/*
 * Turns a text script of timed input events into a list and plays that list into an Input.
 * loadInputScript reads a size-limited file and hands the text to parseInputScript, which stops at
 * the first bad line, so a caller gets a whole script or none. InputScriptPlayer::apply then walks
 * the list with a cursor that only moves forward. That walk stops at the first event not yet due,
 * so it depends on the parser refusing times that run backwards.
 */
#include "engine/input/input_script.h"

#include <cmath>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/printable_text.h"

namespace eng {

namespace {

// The words are views into `s`, so the text behind it must outlive them. '\r' counts as a blank,
// which lets files with CRLF line ends parse like the others: "1.5  down\tW\r" gives "1.5", "down"
// and "W".
std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
        // Trailing blanks lead here; without this check they would add an empty word and upset the
        // word counts tested later.
        if (i >= s.size()) break;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

constexpr size_t kShownLineChars = 80;

// Accepts a word only if strtod uses all of it and the value is finite: "1.5x", "inf" and "1e999"
// are refused. `out` keeps its old value on failure. The copy is needed because strtod wants a
// terminated string, which a view does not promise.
bool parseNumber(std::string_view word, double& out) {
    const std::string w(word);
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (w.empty() || end != w.c_str() + w.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "'word' rest" (built by appending: GCC 12 warns falsely about "'" + std::string).
std::string quoted(std::string_view word, std::string_view rest) {
    std::string s = "'";
    s.append(printableExcerpt(word, kShownLineChars));
    s += '\'';
    s.append(rest);
    return s;
}

}  // namespace

std::optional<InputScript> parseInputScript(std::string_view text, std::string& error) {
    InputScript script;
    int lineNo = 0;
    double last = 0.0;
    size_t pos = 0;
    // `pos` goes to size + 1 after the last line, which ends the loop. The `<=` still gives a last
    // line without a newline its turn; a text ending in '\n' yields one more, empty line, which is
    // skipped.
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        const std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;

        std::string_view line = raw;
        // A comment may also follow an event: "1.0 down W  # jump" is left with three words.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> w = splitWords(line);
        if (w.empty()) continue;

        // The error shows the line as written, comment included, without the blanks and '\r' at
        // its end.
        std::string_view shown = raw;
        while (!shown.empty() && (shown.back() == '\r' || shown.back() == ' '))
            shown.remove_suffix(1);
        auto fail = [&](const std::string& what) {
            // A damaged script can hold a line of any length or raw bytes: only the start of
            // it, made printable, goes into the error line.
            error = "line " + std::to_string(lineNo) + ": " + what + ": " +
                    printableExcerpt(shown, kShownLineChars);
            return std::nullopt;
        };

        InputScriptEvent ev;
        ev.line = lineNo;
        if (!parseNumber(w[0], ev.seconds)) return fail("the time is not a number");
        if (ev.seconds < 0.0) return fail("the time is negative");
        // Equal times pass, so several events can share one moment; they are applied in the order
        // of their lines.
        if (ev.seconds < last) return fail("the time is earlier than the line before");
        if (w.size() < 2) return fail("no event");

        const std::string_view name = w[1];
        if (name == "down" || name == "up") {
            if (w.size() != 3) return fail(quoted(name, " takes one key"));
            const auto key = keyFromName(w[2]);
            if (!key) return fail("unknown key " + quoted(w[2], ""));
            ev.kind =
                name == "down" ? InputScriptEvent::Kind::KeyDown : InputScriptEvent::Kind::KeyUp;
            ev.key = *key;
        } else if (name == "pointer-down" || name == "pointer-move" || name == "pointer-up") {
            if (w.size() != 4) return fail(quoted(name, " takes X and Y"));
            double x = 0.0, y = 0.0;
            if (!parseNumber(w[2], x) || !parseNumber(w[3], y))
                return fail("the position is not two numbers");
            ev.kind = name == "pointer-down"   ? InputScriptEvent::Kind::PointerDown
                      : name == "pointer-move" ? InputScriptEvent::Kind::PointerMove
                                               : InputScriptEvent::Kind::PointerUp;
            ev.position = {static_cast<float>(x), static_cast<float>(y)};
        } else if (name == "wheel") {
            // Mouse wheel steps, positive away from the user.
            if (w.size() != 3) return fail(quoted(name, " takes the steps"));
            double steps = 0.0;
            if (!parseNumber(w[2], steps)) return fail("the steps are not a number");
            ev.kind = InputScriptEvent::Kind::Wheel;
            // The steps travel in the y of the position; apply() reads them from there and does
            // not multiply them by the pointer scale.
            ev.position = {0.0f, static_cast<float>(steps)};
        } else {
            return fail("unknown event " + quoted(name, ""));
        }
        last = ev.seconds;
        script.events.push_back(ev);
    }
    return script;
}

std::optional<InputScript> loadInputScript(const std::string& path, std::string& error) {
    std::string text;
    const FileReadResult read = readFileBounded(path, file_limits::kInputScript, text);
    if (!read.ok()) {
        error = "input script " + read.error;
        return std::nullopt;
    }
    // The parser's message goes to its own string so that the path can be put before its "line N:
    // ...".
    std::string inner;
    auto s = parseInputScript(text, inner);
    if (!s) error = "input script " + path + " " + inner;
    return s;
}

int InputScriptPlayer::apply(Input& in, double seconds, float pointerScale) {
    int n = 0;
    // The small tolerance makes up for rounding in the clock: ten steps of 0.1 add up to slightly
    // less than 1.0, and an event at 1.0 would otherwise slip to the next call. After a long frame
    // the loop catches up on everything due.
    while (next_ < script_.events.size() && script_.events[next_].seconds <= seconds + 1e-6) {
        const InputScriptEvent& e = script_.events[next_++];
        ++n;
        switch (e.kind) {
            case InputScriptEvent::Kind::KeyDown:
                in.setKey(e.key, true, InputSource::Script);
                break;
            case InputScriptEvent::Kind::KeyUp:
                in.setKey(e.key, false, InputSource::Script);
                break;
            case InputScriptEvent::Kind::PointerDown:
                // The position is set before the button, so the press belongs to the new place.
                // With a scale of 2, script pixel (100, 50) becomes window pixel (200, 100).
                in.setMousePosition(e.position * pointerScale);
                in.setMouseButton(0, true);
                break;
            case InputScriptEvent::Kind::PointerMove:
                in.setMousePosition(e.position * pointerScale);
                break;
            case InputScriptEvent::Kind::PointerUp:
                in.setMousePosition(e.position * pointerScale);
                in.setMouseButton(0, false);
                break;
            case InputScriptEvent::Kind::Wheel:
                in.addScroll(e.position.y);
                break;
        }
    }
    return n;
}

}  // namespace eng
