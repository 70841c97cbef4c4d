/*
 * Compiles a vertex and a fragment source behind one shared header and links them into a GL
 * program. The new program replaces the old one only after linking succeeds; a failing step puts
 * GL's log in the error string and deletes what was made, so the earlier program stays usable.
 * Building needs a current GL context, and so does destroying an object that holds a program.
 */
#include "engine/render/shader_program.h"

#include <vector>

#include "engine/render/gl.h"

namespace eng {

namespace {

GLuint compile(GLenum type, const std::string& src, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The extra zero byte keeps the text terminated even when GL reports a log length of 0.
        std::vector<char> log(static_cast<size_t>(len) + 1, '\0');
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

std::string ShaderProgram::header(bool gles, const std::string& defines) {
    std::string h = gles ? "#version 300 es\nprecision mediump float;\nprecision mediump int;\n"
                         : "#version 330 core\n";
    return h + defines;
}

bool ShaderProgram::build(const char* vertex, const char* fragment, const std::string& defines,
                          bool gles, std::string& error) {
    const std::string head = header(gles, defines);
    GLuint vs = compile(GL_VERTEX_SHADER, head + vertex, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion, so the linked program keeps working and the
    // shaders go when it does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len) + 1, '\0');
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = log.data();
        glDeleteProgram(p);
        return false;
    }
    // Uniform locations belong to one linked program, so callers must look them up again after a
    // rebuild.
    if (id_) glDeleteProgram(id_);
    id_ = p;
    return true;
}

// Gives -1 for a name that is not an active uniform; GL ignores uniform calls on that location.
int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

}  // namespace eng
