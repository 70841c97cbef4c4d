#pragma once
// Scene-object template paths: flying ammunition, effects, the general shapes and the trees.
// Every key without an entry gives the empty path.

#include <string>

namespace ih {

class Lib_TemplatePaths {
  public:
    static std::string Get_TemplatePath_By_AmmoKind(int prmAmmoKind);
    static std::string Get_TemplatePath_By_EffectType(int prmEffectTypeId);
    // An empty scene object.
    static std::string Get_TemplatePath_By_General_Empty();
    // A flat square with a mesh collider.
    static std::string Get_TemplatePath_By_General_EmptyQuad();
    // A unit cube.
    static std::string Get_TemplatePath_By_General_Cube1();
    // TREE with detail 1, 2, 3: the same models as the tree meshes.
    static std::string Get_TemplatePath_By_EnvType(int prmEnvType, int prmEnvDetail);
};

}  // namespace ih
