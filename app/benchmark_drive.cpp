#include "app/benchmark_drive.h"

#include <algorithm>

namespace app {

namespace {

void press(eng::InputScript& s, double at, double hold, eng::Key key) {
    using Kind = eng::InputScriptEvent::Kind;
    s.events.push_back({at, Kind::KeyDown, key, {}, 0});
    s.events.push_back({at + hold, Kind::KeyUp, key, {}, 0});
}

}  // namespace

eng::InputScript benchmarkDrive(double seconds) {
    eng::InputScript s;
    s.events.push_back({0.0, eng::InputScriptEvent::Kind::KeyDown, eng::Key::W, {}, 0});
    // An eight-second weave: right for a second, straight, left for a second, straight.
    for (double t = 2.0; t < seconds; t += 8.0) {
        press(s, t, 1.0, eng::Key::D);
        press(s, t + 4.0, 1.0, eng::Key::A);
    }
    for (double t = 0.5; t < seconds; t += 0.5) press(s, t, 0.1, eng::Key::K);
    for (double t = 1.0; t < seconds; t += 3.0) press(s, t, 0.1, eng::Key::J);
    // The player applies events in time order; equal times keep the order written.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    return s;
}

}  // namespace app
