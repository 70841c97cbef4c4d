#include "game/world/WorldLinesAndTexts.h"

#include <memory>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "game/world/WorldLine.h"

namespace ih {

namespace {

eng::HorizontalAlign engineAlignment(WorldTextAlignment a) {
    switch (a) {
        case WorldTextAlignment::Center:
            return eng::HorizontalAlign::Center;
        case WorldTextAlignment::Right:
            return eng::HorizontalAlign::Right;
        case WorldTextAlignment::Left:
            break;
    }
    return eng::HorizontalAlign::Left;
}

// The drawn text follows its record.
void syncText(WorldText& t) {
    eng::TextMesh* mesh = t.theMesh.get();
    if (!mesh) return;
    mesh->setFont(t.font.empty() ? nullptr : eng::resources().font(t.font));
    mesh->setFontSize(t.fontSize);
    mesh->setColor(t.color);
    mesh->setAlignment(engineAlignment(t.alignment));
    mesh->setAnchor(t.textAnchor);
    mesh->setText(t.text);
}

}  // namespace

void WorldLinesAndTexts::AddLine(eng::GameObject* go, const std::vector<glm::vec3>& prmPositions,
                                 float prmWidth, const glm::vec4& prmStartColor,
                                 const glm::vec4& prmEndColor, const std::string& prmShader) {
    if (!go) return;
    auto* line = go->addComponent<WorldLine>();
    line->positions = prmPositions;
    line->widthMultiplier = prmWidth;
    line->startColor = prmStartColor;
    line->endColor = prmEndColor;
    line->shader = prmShader;
    auto* lr = go->addComponent<eng::LineRenderer>();
    lr->setPositions(prmPositions);
    lr->widthMultiplier = prmWidth;
    lr->startColor = prmStartColor;
    lr->endColor = prmEndColor;
    lr->material = std::make_shared<eng::Material>(
        "mtLine", prmShader.empty() ? std::string(eng::shaders::kSprite) : prmShader);
}

WorldText* WorldLinesAndTexts::AddText(eng::GameObject* go, const std::string& prmFont,
                                       int prmFontSize, const glm::vec4& prmColor,
                                       WorldTextAlignment prmAlignment, eng::TextAlign prmAnchor,
                                       const std::string& prmText) {
    if (!go) return nullptr;
    auto* txt = go->addComponent<WorldText>();
    txt->font = prmFont;
    txt->fontSize = prmFontSize;
    txt->color = prmColor;
    txt->alignment = prmAlignment;
    txt->textAnchor = prmAnchor;
    txt->text = prmText;
    txt->theMesh = go->addComponent<eng::TextMesh>();
    syncText(*txt);
    return txt;
}

void WorldLinesAndTexts::SetText(WorldText* prmText, const std::string& prmValue) {
    if (!prmText) return;
    prmText->text = prmValue;
    syncText(*prmText);
}

}  // namespace ih
