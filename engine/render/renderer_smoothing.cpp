// Edge smoothing in place of multisampling: the 3D pass draws single-sampled into a texture,
// and one pass over the whole target reads it back texel by texel, softening the steps along
// its edges (shader_sources.cpp). On a software rasteriser this costs one pass where
// multisampling multiplies the work of the whole 3D pass.

#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_sources.h"

namespace eng {

bool Renderer::initSmoothing(bool gles, std::string& error) {
    smoothEdges_ = softwareRasterizer_;
    if (!smoothProgram_.build(glsl::kSmoothVertex, glsl::kSmoothFragment, "", gles, error))
        return false;
    smoothScene_ = smoothProgram_.uniform("uScene");
    smoothTexel_ = smoothProgram_.uniform("uTexel");
    glGenVertexArrays(1, &smoothVao_);
    return true;
}

void Renderer::drawSmoothed(uint32_t target, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glUseProgram(smoothProgram_.id());
    glUniform1i(smoothScene_, 0);
    glUniform2f(smoothTexel_, 1.0f / float(sceneTarget_.width()),
                1.0f / float(sceneTarget_.height()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTarget_.colorTexture());
    glBindVertexArray(smoothVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace eng
