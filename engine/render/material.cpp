#include "engine/render/material.h"

namespace eng {

Material::Material(std::string name, std::string shader) : name_(std::move(name)) {
    setShader(std::move(shader));
}

std::shared_ptr<Material> Material::instanceOf(const Material& shared) {
    auto m = std::make_shared<Material>(shared);
    m->name_ = shared.name_ + " (Instance)";
    return m;
}

ShaderKind Material::kindOf(const std::string& s) {
    if (s == shaders::kSprite) return ShaderKind::Sprite;
    if (s == shaders::kUnlit) return ShaderKind::Unlit;
    return ShaderKind::Lit;
}

bool Material::isKnownShader(const std::string& s) {
    return s == shaders::kLit || s == shaders::kSprite || s == shaders::kUnlit;
}

void Material::setShader(std::string name) {
    shader_ = std::move(name);
    kind_ = kindOf(shader_);
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return kind_ == ShaderKind::Sprite ? queues::kTransparent : queues::kGeometry;
}

}  // namespace eng
