/*
 * Keeps a material's shader name and the kind derived from it in step, and picks the draw queue
 * from that kind unless one was set. The constructor goes through setShader, so both agree from
 * the start.
 */
#include "engine/render/material.h"

namespace eng {

Material::Material(std::string name, std::string shader) : name_(std::move(name)) {
    setShader(std::move(shader));
}

std::shared_ptr<Material> Material::instanceOf(const Material& shared) {
    // The copy takes over the texture pointer too, so both materials draw the same Texture object.
    auto m = std::make_shared<Material>(shared);
    m->name_ = shared.name_ + " (Instance)";
    return m;
}

namespace {

// The built-in names, and the names content made for other engines gives the same shaders.
struct ShaderName {
    const char* name;
    ShaderKind kind;
};
constexpr ShaderName kShaderNames[] = {
    {shaders::kLit, ShaderKind::Lit},       {shaders::kUnlit, ShaderKind::Unlit},
    {shaders::kSprite, ShaderKind::Sprite}, {"Standard", ShaderKind::Lit},
    {"Unlit/Texture", ShaderKind::Unlit},   {"Sprites/Default", ShaderKind::Sprite},
};

}  // namespace

ShaderKind Material::kindOf(const std::string& s) {
    for (const ShaderName& n : kShaderNames)
        if (s == n.name) return n.kind;
    // An unknown name falls back to Lit here, so only isKnownShader can tell it from a real match.
    return ShaderKind::Lit;
}

bool Material::isKnownShader(const std::string& s) {
    for (const ShaderName& n : kShaderNames)
        if (s == n.name) return true;
    return false;
}

void Material::setShader(std::string name) {
    shader_ = std::move(name);
    kind_ = kindOf(shader_);
}

int Material::renderQueue() const {
    // Zero counts as a set queue; a negative value hands the choice back to the shader.
    if (renderQueue_ >= 0) return renderQueue_;
    return kind_ == ShaderKind::Sprite ? queues::kTransparent : queues::kGeometry;
}

}  // namespace eng
