/*
 * Each writer builds a path with file(), writes there and then calls note(), so a write that
 * throws leaves no record. texture() differs: it writes beside a model's .gltf and records
 * nothing. model() also keeps a copy of what it wrote, which findModel() lends out by pointer.
 */
#include "out.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace ag {

Out::Out(std::filesystem::path root, const std::filesystem::path& fontDir)
    : root_(std::move(root)),
      regular_(std::make_unique<Font>(fontDir / "DejaVuSans.ttf")),
      bold_(std::make_unique<Font>(fontDir / "DejaVuSans-Bold.ttf")) {}

std::filesystem::path Out::file(const std::string& res, const char* ext) const {
    // The extension is joined to the string, not set with replace_extension, so a dot inside the
    // last part of res survives.
    return root_ / (res + ext);
}

void Out::model(const std::string& res, const Model& m) {
    m.write(file(res, ".gltf"));
    // A second model under the same path overwrites this copy in place, and pointers already given
    // out then see the new content.
    models_[res] = m;
    note("mesh", res);
}

void Out::texture(const std::string& modelRes, const std::string& fileName, const Image& img) {
    img.save(file(modelRes, ".gltf").parent_path() / fileName);
}

void Out::image(const std::string& res, const Image& img) {
    img.save(file(res, ".png"));
    note("image", res);
}

namespace {
// Floats print as their shortest double form; rounding keeps the files readable.
nlohmann::json rounded(const nlohmann::json& j) {
    if (j.is_number_float()) {
        double d = std::round(j.get<double>() * 1e6) / 1e6;
        // The comparison also catches negative zero: -1e-7 rounds to -0.0, which would otherwise
        // print with its sign.
        return d == 0 ? 0.0 : d;
    }
    if (j.is_array()) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& e : j) a.push_back(rounded(e));
        return a;
    }
    if (j.is_object()) {
        nlohmann::json o = nlohmann::json::object();
        for (auto it = j.begin(); it != j.end(); ++it) o[it.key()] = rounded(it.value());
        return o;
    }
    return j;
}
}  // namespace

void Out::json(const std::string& res, const nlohmann::json& j) {
    auto f = file(res, ".json");
    std::filesystem::create_directories(f.parent_path());
    std::ofstream o(f, std::ios::binary);
    if (!o) throw std::runtime_error("cannot write " + f.string());
    o << rounded(j).dump(2) << '\n';
    note("template", res);
}

void Out::wav(const std::string& res, const std::vector<float>& samples, int rate) {
    auto f = file(res, ".wav");
    std::filesystem::create_directories(f.parent_path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* s = sf_open(f.string().c_str(), SFM_WRITE, &info);
    if (!s) throw std::runtime_error("cannot write " + f.string());
    // Samples beyond -1 to 1 saturate at the 16-bit limits instead of wrapping round into loud
    // clicks.
    sf_command(s, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_command(s, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);  // it carries a time stamp
    sf_write_float(s, samples.data(), sf_count_t(samples.size()));
    sf_close(s);
    note("sound", res);
}

void Out::copy(const std::filesystem::path& src, const std::string& res, const char* ext,
               const char* kind) {
    auto f = file(res, ext);
    std::filesystem::create_directories(f.parent_path());
    std::filesystem::copy_file(src, f, std::filesystem::copy_options::overwrite_existing);
    note(kind, res);
}

const Model* Out::findModel(const std::string& res) const {
    auto it = models_.find(res);
    // The map keeps ownership; the result is null for a path that model() has not stored.
    return it == models_.end() ? nullptr : &it->second;
}

}  // namespace ag
