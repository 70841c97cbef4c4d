#pragma once
// Building a unit's mesh resources the way the game assembles them. Every number the assembly
// uses (body place and scale, turret, gun, barrel, wheel and propeller places, the copies'
// resources, part names, places and scales, the shadows) is read from the game's own model
// table; only the shapes are the generator's. Every part is authored in the unit root's space
// (where the table gives its box colliders, gun and wheel positions) and stored in the frame
// that the part's copy gets in the assembled unit, so the assembled unit lands on those numbers.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>
#include <vector>

#include "game/rules/data/UnitModelTable.h"
#include "game/units/UnitModelEntry.h"
#include "model.h"
#include "out.h"
#include "raster.h"

namespace ag {

inline glm::mat4 T(glm::vec3 t) {
    return glm::translate(glm::mat4(1), t);
}
inline glm::mat4 S(glm::vec3 s) {
    return glm::scale(glm::mat4(1), s);
}
inline glm::mat4 S(float s) {
    return S(glm::vec3(s));
}

// Where the assembly puts one mesh copy: the frame of the part object that receives it, and
// the copy's resource, part name, place and scale. group says whose shadow the copy casts: 0
// the unit's, t + 1 turret t's own, -1 a propeller's own.
struct Slot {
    glm::mat4 frame{1};
    std::string res, node;
    glm::vec3 pos{0}, scale{1};
    int group = 0;
};

// One unit model: its table entry, resources, frames and the pieces placed so far.
class UnitKit {
  public:
    UnitKit(Out& out, int unitKindDetail);

    const ih::UnitModelEntry& entry() const { return entry_; }
    const std::string& base() const { return base_; }
    const std::string& name() const { return name_; }
    glm::mat4 body() const { return body_; }
    glm::mat4 turretFrame(int t) const { return turrets_[size_t(t)]; }
    glm::mat4 gunFrame(int t, int g) const { return guns_[size_t(t)][size_t(g)]; }
    glm::vec3 world(const glm::mat4& frame, glm::vec3 p = glm::vec3(0)) const {
        return glm::vec3(frame * glm::vec4(p, 1));
    }

    // The places of the table's mesh copies. The chest of a resource copied whole is any node
    // of the resource, named by the caller.
    Slot chest(const std::string& wholeNode = {}) const;
    Slot turret(int t) const;
    Slot gunBody(int t, int g) const;
    Slot barrel(int t, int g) const;
    Slot wheel(int w) const;
    Slot propeller(int p) const;
    Slot energyCapsule(const char* node) const;

    // The model resource with this path (created on first use).
    Model& model(const std::string& res);
    int mat(const std::string& res, const MaterialDef& m) { return model(res).material(m); }
    int plainMat(const std::string& res, const std::string& name, glm::vec3 c);
    // A camouflage material with its picture written next to the resource.
    int camoMat(const std::string& res, const std::string& name, const std::string& texture,
                glm::vec3 a, glm::vec3 b, glm::vec3 c, unsigned seed,
                glm::vec4 color = glm::vec4(1));
    Out& out() { return out_; }

    // A mesh whose authored (unit-space) geometry is stored in the frame of the slot's copy.
    Mesh part(const Slot& s) const;
    // Adds the mesh as a top-level node of the slot's resource and remembers where the
    // assembly puts it.
    void add(const Slot& s, Mesh mesh);

    // Every triangle of the assembled unit in unit space, with its material's colour; only
    // those casting the group's shadow when a group is given.
    std::vector<ColorTri> tris(int group = 99) const;
    // Writes the model resources, the icon and the shadows the table gives (the unit's, turret
    // 0's, propeller 0's) and, when asked, the unit's minimap items.
    void finish(bool minimap);

    std::map<std::string, glm::vec3> previewColor;  // material name -> colour for pictures

  private:
    struct Placed {
        std::string res, node;
        glm::mat4 world;
        int group;
    };
    Slot slot(const glm::mat4& frame, const ih::UnitMeshPartEntry& p, bool scaled, int group) const;

    Out& out_;
    const ih::UnitModelEntry& entry_;
    const ih::models::UnitModelRow& row_;
    std::string name_, base_;
    glm::mat4 body_;
    std::vector<glm::mat4> turrets_;
    std::vector<std::vector<glm::mat4>> guns_;
    std::map<std::string, Model> models_;
    std::vector<std::string> order_;
    std::vector<Placed> placed_;
};

// Camouflage: three tones in soft blotches, tileable enough for box-projected UVs.
Image camoTexture(glm::vec3 a, glm::vec3 b, glm::vec3 c, unsigned seed);
// A material with its own camouflage picture written next to the model.
MaterialDef camo(Out& out, const std::string& modelRes, const std::string& name,
                 const std::string& textureName, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                 unsigned seed, glm::vec4 color = glm::vec4(1));
MaterialDef plain(const std::string& name, glm::vec3 c, float alpha = 1.0f);

// A shadow picture: the silhouette seen from above in the shadow square, softened.
Image shadowPicture(const std::vector<ColorTri>& tris, glm::vec3 at, const ih::UnitShadowEntry& s);

}  // namespace ag
