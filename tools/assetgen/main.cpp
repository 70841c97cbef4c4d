// assetgen OUTPUT_DIR FONT_DIR PATH_LIST
// Writes every mesh, picture, sound, font and template of the game into OUTPUT_DIR, then checks
// that every resource named in PATH_LIST ("kind path" lines) was written. Deterministic: the
// same inputs give the same bytes.

#include <chrono>
#include <cstdio>
#include <fstream>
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
        ag::buildVehicles(out, sheet);
        ag::buildBuildings(out, sheet);
        ag::buildRoadsAndWalls(out, sheet);
        ag::buildFurniture(out, sheet);
        ag::buildScenery(out, sheet);
        ag::buildProjectiles(out, sheet);
        ag::buildInterfacePictures(out);
        ag::buildWorldPictures(out);
        ag::buildSounds(out);
        ag::buildTemplates(out);
        std::filesystem::path fonts(argv[2]);
        out.copy(fonts / "DejaVuSans.ttf", "Externals/Fonts/Tahoma/TAHOMA", ".ttf", "font");
        out.copy(fonts / "DejaVuSans-Bold.ttf", "Externals/Fonts/Tahoma/TAHOMABD", ".ttf", "font");
        ag::writeContactSheet(out, sheet);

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
        double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("assetgen: %zu resources (%d listed) in %s, %.1f s\n", out.written().size(),
                    listed, argv[1], secs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
