// assetgen OUTPUT_DIR FONT_DIR PATH_LIST
// Writes every mesh, picture, sound, font and template of the game into OUTPUT_DIR, then checks
// that every resource named in PATH_LIST ("kind path" lines) was written, and last writes
// OUTPUT_DIR/assets.manifest: "asset manifest 1", then every resource written as "kind path".
// Deterministic: the same inputs give the same bytes.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "contact_sheet.h"
#include "out.h"
#include "pictures.h"
#include "sounds.h"
#include "templates.h"
#include "units.h"
#include "world.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR FONT_DIR PATH_LIST\n");
        return 2;
    }
    try {
        auto started = std::chrono::steady_clock::now();
        ag::Out out(argv[1], argv[2]);
        std::vector<ag::SheetItem> sheet;
        std::filesystem::path fonts(argv[2]);
        // Stages in order, each timed (the figures go to stdout only, never into the files).
        const std::pair<const char*, std::function<void()>> stages[] = {
            {"vehicles", [&] { ag::buildVehicles(out, sheet); }},
            {"buildings", [&] { ag::buildBuildings(out, sheet); }},
            {"roads and walls", [&] { ag::buildRoadsAndWalls(out, sheet); }},
            {"furniture", [&] { ag::buildFurniture(out, sheet); }},
            {"scenery", [&] { ag::buildScenery(out, sheet); }},
            {"projectiles", [&] { ag::buildProjectiles(out, sheet); }},
            {"interface pictures", [&] { ag::buildInterfacePictures(out); }},
            {"world pictures", [&] { ag::buildWorldPictures(out); }},
            {"sounds", [&] { ag::buildSounds(out); }},
            {"templates", [&] { ag::buildTemplates(out); }},
            {"fonts",
             [&] {
                 out.copy(fonts / "DejaVuSans.ttf", "Externals/Fonts/Tahoma/TAHOMA", ".ttf",
                          "font");
                 out.copy(fonts / "DejaVuSans-Bold.ttf", "Externals/Fonts/Tahoma/TAHOMABD", ".ttf",
                          "font");
             }},
            {"contact sheet", [&] { ag::writeContactSheet(out, sheet); }},
            {"picture sheet", [&] { ag::writePictureSheet(out); }},
        };
        std::string timing;
        for (const auto& [name, run] : stages) {
            auto t0 = std::chrono::steady_clock::now();
            run();
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            char buf[80];
            std::snprintf(buf, sizeof buf, "%s%s %.2f s", timing.empty() ? "" : ", ", name, s);
            timing += buf;
        }

        std::ifstream list(argv[3]);
        if (!list) throw std::runtime_error(std::string("cannot read ") + argv[3]);
        std::string line;
        int missing = 0, listed = 0;
        while (std::getline(list, line)) {
            if (line.empty() || line[0] == '#') continue;
            ++listed;
            if (!out.written().count(line)) {
                std::fprintf(stderr, "assetgen: not generated: %s\n", line.c_str());
                ++missing;
            }
        }
        if (missing) return 1;
        // Last, once everything is in place: the manifest the game checks before it plays
        // from a folder (engine/resources/asset_manifest.h).
        std::ofstream manifest(std::filesystem::path(argv[1]) / "assets.manifest");
        manifest << "asset manifest 1\n";
        for (const std::string& res : out.written()) manifest << res << "\n";
        manifest.close();
        if (!manifest) throw std::runtime_error("cannot write the asset manifest");
        double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("assetgen: %zu resources (%d listed) in %s, %.1f s (%s)\n",
                    out.written().size(), listed, argv[1], secs, timing.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
