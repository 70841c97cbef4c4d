#pragma once
// How a surface is drawn: a name, a main colour, a main texture with tiling and offset, a shader
// chosen by name, a render queue and whether both sides of its faces are drawn. A renderer's own
// copy of a shared material reports the shared name followed by " (Instance)".

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace eng {

namespace shaders {
inline constexpr const char* kLit = "lit";        // flat-shaded, one directional light, fog
inline constexpr const char* kSprite = "sprite";  // unlit, alpha-blended
inline constexpr const char* kUnlit = "unlit";    // unlit texture, opaque
}  // namespace shaders

// The built-in shaders, as the renderer tells them apart.
enum class ShaderKind { Lit, Unlit, Sprite };

namespace queues {
inline constexpr int kGeometry = 2000;
inline constexpr int kTransparent = 3000;
// From this queue on a surface is drawn over everything drawn before it: no depth test (a
// marker that must show through walls and trees).
inline constexpr int kOverlay = 4000;
}  // namespace queues

class Material {
  public:
    explicit Material(std::string name = "New Material", std::string shader = shaders::kLit);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // A copy for one object: the same settings under the name "<name> (Instance)".
    static std::shared_ptr<Material> instanceOf(const Material& shared);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& c) { color_ = c; }

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
    const glm::vec2& mainTextureScale() const { return scale_; }
    void setMainTextureScale(const glm::vec2& s) { scale_ = s; }
    const glm::vec2& mainTextureOffset() const { return offset_; }
    void setMainTextureOffset(const glm::vec2& o) { offset_ = o; }

    // The shader by name ("lit", "sprite", "unlit"; also "Standard", "Unlit/Texture",
    // "Sprites/Default"); an unknown name draws as "lit".
    const std::string& shader() const { return shader_; }
    void setShader(std::string name);
    ShaderKind shaderKind() const { return kind_; }
    bool isTransparent() const { return kind_ == ShaderKind::Sprite; }

    // The queue set on the material, or the shader's own (2000 opaque, 3000 sprite).
    int renderQueue() const;
    void setRenderQueue(int q) { renderQueue_ = q; }
    bool hasCustomRenderQueue() const { return renderQueue_ >= 0; }

    // Whether the back of its faces is drawn too. Surfaces made in code are (nothing promises
    // which way their triangles turn); a model's materials say it themselves (glTF's
    // doubleSided): a single-sided surface winds its faces counter-clockwise seen from the
    // front, and the renderer leaves out the faces it sees from behind. Blended surfaces are
    // drawn from both sides whatever this says: their back shows through their front.
    bool doubleSided() const { return doubleSided_; }
    void setDoubleSided(bool on) { doubleSided_ = on; }

    static ShaderKind kindOf(const std::string& shaderName);
    static bool isKnownShader(const std::string& shaderName);

  private:
    std::string name_;
    glm::vec4 color_{1.0f};
    std::shared_ptr<Texture> mainTexture_;
    glm::vec2 scale_{1.0f};
    glm::vec2 offset_{0.0f};
    std::string shader_;
    ShaderKind kind_ = ShaderKind::Lit;
    int renderQueue_ = -1;
    bool doubleSided_ = true;
};

}  // namespace eng
