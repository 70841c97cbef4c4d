#pragma once
// The asset folder being written: resource paths (slash separated, no extension) become files
// with the extension of their kind, and every written path is remembered for the final check.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "image.h"
#include "model.h"

namespace ag {

class Out {
  public:
    Out(std::filesystem::path root, const std::filesystem::path& fontDir);

    const Font& regular() const { return *regular_; }
    const Font& bold() const { return *bold_; }
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file(const std::string& res, const char* ext) const;

    void model(const std::string& res, const Model& m);
    // A texture file that a model refers to by name, written next to that model.
    void texture(const std::string& modelRes, const std::string& fileName, const Image& img);
    void image(const std::string& res, const Image& img);
    void json(const std::string& res, const nlohmann::json& j);
    void wav(const std::string& res, const std::vector<float>& samples, int rate);
    void copy(const std::filesystem::path& src, const std::string& res, const char* ext,
              const char* kind);
    void note(const char* kind, const std::string& res) {
        written_.insert(std::string(kind) + " " + res);
    }

    const std::set<std::string>& written() const { return written_; }
    // Models kept for the pictures drawn from them (icons, shadows, the contact sheet).
    const Model* findModel(const std::string& res) const;

  private:
    std::filesystem::path root_;
    std::unique_ptr<Font> regular_, bold_;
    std::set<std::string> written_;
    std::map<std::string, Model> models_;
};

}  // namespace ag
