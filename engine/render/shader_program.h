#pragma once
// A linked GLSL program built from one source pair: the version line is chosen when the
// program is built ("#version 330 core" on desktop GL, "#version 300 es" with default
// precision on GL ES), followed by the given defines.

#include <cstdint>
#include <string>

namespace eng {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // False, with the compiler's message in `error`, when it does not compile or link.
    bool build(const char* vertex, const char* fragment, const std::string& defines, bool gles,
               std::string& error);
    uint32_t id() const { return id_; }
    int uniform(const char* name) const;

    // The text put before every source.
    static std::string header(bool gles, const std::string& defines);

  private:
    uint32_t id_ = 0;
};

}  // namespace eng
