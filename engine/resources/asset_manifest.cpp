/*
 * Tells the game's asset folder from any other by its manifest alone, reporting the first failed
 * check through why; the resources listed are not looked at.
 */
#include "engine/resources/asset_manifest.h"

#include <filesystem>

#include "engine/platform/bounded_file.h"

namespace eng {

namespace {

constexpr size_t kManifestLimit = 4u << 20;

bool fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

}  // namespace

bool checkAssetFolder(const std::string& root, std::string* why) {
    std::error_code ec;
    // With an error_code, a filesystem error gives false here instead of an exception.
    if (!std::filesystem::is_directory(root, ec))
        return fail(why, "the asset folder " + root + " does not exist or is not a folder");
    const std::string file = root + "/" + kAssetManifestFile;
    std::string text;
    const FileReadResult read = readFileBounded(file, kManifestLimit, text);
    if (!read.ok())
        return fail(why, root + " is not the game's asset folder (it has no readable " +
                             kAssetManifestFile + ")");
    const std::string header = std::string(kAssetManifestHeader) + "\n";
    const size_t firstEntry = header.size();
    // The header with its newline is 17 characters, so text[17] must exist and begin an entry; the
    // size test comes first to keep that index in range.
    if (text.compare(0, header.size(), header) != 0 || text.size() <= firstEntry ||
        text[firstEntry] == '\n')
        return fail(why, root + " is not the game's asset folder (its " + kAssetManifestFile +
                             " is not the generator's)");
    return true;
}

}  // namespace eng
