#pragma once
// The asset folder's manifest: the generator writes it last, once every resource is in place,
// so that a folder without it is not an asset folder at all (a mistyped --assets, an empty or
// half-copied folder). Its first line is kAssetManifestHeader; each further line names one
// resource as "kind path". A folder with the manifest and some damaged or missing files is an
// asset folder still: each damaged resource counts as missing, with one warning.

#include <string>

namespace eng {

inline constexpr const char* kAssetManifestFile = "assets.manifest";
inline constexpr const char* kAssetManifestHeader = "asset manifest 1";

// True when `root` holds a manifest that starts with the header and names at least one
// resource; otherwise false with `why` saying what is wrong, in words for a one-line error.
bool checkAssetFolder(const std::string& root, std::string* why);

}  // namespace eng
