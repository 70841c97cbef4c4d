/*
 * Finds template paths for ammunition, effects and trees in keyed tables, and returns fixed
 * constants for the general shapes.
 */
#include "game/rules/Lib_TemplatePaths.h"

#include "game/rules/GameEnums.h"
#include "game/rules/data/AmmoEffectSoundPaths.h"
#include "game/rules/data/WorldPaths.h"

namespace ih {

std::string Lib_TemplatePaths::Get_TemplatePath_By_AmmoKind(int prmAmmoKind) {
    return std::string(paths::find(paths::kAmmoTemplate, prmAmmoKind));
}

std::string Lib_TemplatePaths::Get_TemplatePath_By_EffectType(int prmEffectTypeId) {
    return std::string(paths::find(paths::kEffectTemplate, prmEffectTypeId));
}

std::string Lib_TemplatePaths::Get_TemplatePath_By_General_Empty() {
    return std::string(paths::kTemplateGeneralEmpty);
}

std::string Lib_TemplatePaths::Get_TemplatePath_By_General_EmptyQuad() {
    return std::string(paths::kTemplateGeneralEmptyQuad);
}

std::string Lib_TemplatePaths::Get_TemplatePath_By_General_Cube1() {
    return std::string(paths::kTemplateGeneralCube1);
}

std::string Lib_TemplatePaths::Get_TemplatePath_By_EnvType(int prmEnvType, int prmEnvDetail) {
    // Lib_MeshPaths reads kTreeModel too, so an edit to that table changes both the mesh and the
    // template of a tree. HILL has a mesh path there but gets an empty template path here.
    if (prmEnvType != EnvType::TREE) return {};
    return std::string(paths::find(paths::kTreeModel, prmEnvDetail));
}

}  // namespace ih
