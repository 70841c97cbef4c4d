#pragma once
// Makes the scene-object utilities build templates from the asset folder (JSON templates and
// glTF models by resource path).

namespace eng {

void installResourceTemplates();

}  // namespace eng
