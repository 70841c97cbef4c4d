// The floor under the game's frame time: a window that draws one flat full-window quad and
// swaps, vsync off, with the same raster thread count the game asks a software renderer for.
// Nothing the game draws can be cheaper, so the game's median over this one's says how far
// a frame is from what the driver and the present cost alone. Prints one line:
//
//   floor: fps=... median_ms=... p95_ms=... p99_ms=... max_ms=... frames=... size=WxH cpu_ms=...
//
//   bench_floor [SECONDS] [WxH]          (default 10 s at 1280x720)
//   taskset -c 0,1 bench_floor 18        two cores; bench/floor_ratio runs it beside the game

#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/process_clock.h"
#include "engine/platform/rasterizer_threads.h"
#include "engine/platform/window.h"
#include "engine/time/frame_stats.h"

namespace {

const char* kVertex = R"(#version 330 core
const vec2 corners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));
void main() { gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0); }
)";
const char* kFragment = R"(#version 330 core
out vec4 color;
void main() { color = vec4(0.35, 0.45, 0.30, 1.0); }
)";

GLuint compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "bench_floor: shader: %s\n", log);
        std::exit(1);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    int width = 1280, height = 720;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: bench_floor [SECONDS] [WxH]\n");
        return 2;
    }
    eng::chooseSoftwareRasterizerThreads();
    eng::Window window;
    std::string error;
    if (!window.open("Iron Hive floor", width, height, false, &error)) {
        std::fprintf(stderr, "bench_floor: %s\n", error.c_str());
        return 1;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);

    using Clock = std::chrono::steady_clock;
    eng::FrameStats frames;
    auto last = Clock::now();
    // The first frames warm the driver up; timing starts after half a second.
    const auto warm = last + std::chrono::milliseconds(500);
    double cpuStart = -1.0;
    while (window.pollEvents() && frames.totalSeconds() < seconds) {
        glViewport(0, 0, window.width(), window.height());
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        window.swap();
        const auto now = Clock::now();
        if (now >= warm) {
            if (cpuStart < 0.0)
                cpuStart = eng::processCpuSeconds();
            else
                frames.add(std::chrono::duration<double>(now - last).count());
        }
        last = now;
    }
    if (frames.count() == 0) {
        std::fprintf(stderr, "bench_floor: no frame was timed\n");
        return 1;
    }
    const eng::FrameSummary s = frames.summary();
    const double cpuMs =
        (eng::processCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames.count());
    std::printf(
        "floor: fps=%.1f median_ms=%.2f p95_ms=%.2f p99_ms=%.2f max_ms=%.2f frames=%zu "
        "size=%dx%d cpu_ms=%.2f\n",
        s.fps, s.medianMs, s.p95Ms, s.p99Ms, s.maxMs, s.frames, window.width(), window.height(),
        cpuMs);
    return 0;
}
