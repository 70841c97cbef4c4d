/*
 * Puts lines and 3D texts directly on an object as engine components, without the record
 * components that WorldKit adds. The returned pointer is the handle for later changes, such as
 * passing a text to SetText.
 */
#include "game/world/WorldLinesAndTexts.h"

#include <memory>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"

namespace ih {

// Returns null for a null object. Each call adds another line renderer with a material of its own,
// so restyling one line leaves others alone.
eng::LineRenderer* WorldLinesAndTexts::AddLine(eng::GameObject* go,
                                               const std::vector<glm::vec3>& prmPositions,
                                               float prmWidth, const glm::vec4& prmStartColor,
                                               const glm::vec4& prmEndColor,
                                               const std::string& prmShader) {
    if (!go) return nullptr;
    auto* lr = go->addComponent<eng::LineRenderer>();
    lr->setPositions(prmPositions);
    lr->widthMultiplier = prmWidth;
    lr->startColor = prmStartColor;
    lr->endColor = prmEndColor;
    lr->material = std::make_shared<eng::Material>(
        "mtLine", prmShader.empty() ? std::string(eng::shaders::kSprite) : prmShader);
    return lr;
}

eng::TextMesh* WorldLinesAndTexts::AddText(eng::GameObject* go, const std::string& prmFont,
                                           int prmFontSize, const glm::vec4& prmColor,
                                           eng::HorizontalAlign prmAlignment,
                                           eng::TextAlign prmAnchor, const std::string& prmText) {
    if (!go) return nullptr;
    auto* mesh = go->getComponent<eng::TextMesh>();
    // Reusing the mesh means a second call on the same object restyles its text and returns the
    // same component.
    if (!mesh) mesh = go->addComponent<eng::TextMesh>();
    mesh->setFont(prmFont.empty() ? nullptr : eng::resources().font(prmFont));
    mesh->setFontSize(prmFontSize);
    mesh->setColor(prmColor);
    mesh->setAlignment(prmAlignment);
    mesh->setAnchor(prmAnchor);
    mesh->setText(prmText);
    return mesh;
}

void WorldLinesAndTexts::SetText(eng::TextMesh* prmText, const std::string& prmValue) {
    // Changes the text alone and keeps font, size and colour; a null text is ignored, so a failed
    // AddText needs no extra check.
    if (prmText) prmText->setText(prmValue);
}

}  // namespace ih
