#pragma once
// Building a unit's mesh resources the way the game assembles them: every part is authored in
// the unit root's space (where its box colliders, gun and wheel positions are given) and stored
// in the frame that the part's copy gets in the assembled unit, so the assembled unit lands on
// those numbers exactly.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>
#include <vector>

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

struct UnitShadow {
    bool used = false;
    glm::vec3 pos{0};  // shadow body offset
    float width = 1, depth = 1, rotY = 0;
};

// One unit model: its resource, frames and the pieces placed so far.
class UnitKit {
  public:
    UnitKit(Out& out, std::string modelName, std::string base, glm::vec3 bodyPos, float bodyScale);

    const std::string& base() const { return base_; }
    const std::string& name() const { return name_; }
    glm::mat4 body() const { return body_; }
    // Frames of the part objects (before any mesh copy).
    int turret(glm::vec3 pos);           // returns the turret index
    int gun(int turret, glm::vec3 pos);  // returns the gun index within the turret
    glm::mat4 turretFrame(int t) const { return turrets_[size_t(t)]; }
    glm::mat4 gunFrame(int t, int g) const { return guns_[size_t(t)][size_t(g)]; }
    glm::mat4 barrelFrame(int t, int g, glm::vec3 pos) const { return gunFrame(t, g) * T(pos); }
    glm::mat4 frameAt(glm::vec3 pos) const { return body_ * T(pos); }  // wheels, propellers
    glm::vec3 world(const glm::mat4& frame, glm::vec3 p = glm::vec3(0)) const {
        return glm::vec3(frame * glm::vec4(p, 1));
    }

    // The model resource with this path (created on first use).
    Model& model(const std::string& res);
    int mat(const std::string& res, const MaterialDef& m) { return model(res).material(m); }
    int plainMat(const std::string& res, const std::string& name, glm::vec3 c);
    // A camouflage material with its picture written next to the resource.
    int camoMat(const std::string& res, const std::string& name, const std::string& texture,
                glm::vec3 a, glm::vec3 b, glm::vec3 c, unsigned seed,
                glm::vec4 color = glm::vec4(1));
    Out& out() { return out_; }

    // A mesh whose authored (unit-space) geometry is stored in the frame of a copy placed at
    // `copyPos` with `copyScale` under `frame`.
    Mesh part(const glm::mat4& frame, glm::vec3 copyPos = glm::vec3(0),
              glm::vec3 copyScale = glm::vec3(1)) const;
    // Adds the mesh as a top-level node of `res` and remembers where the assembly puts it.
    // group: 0 the unit (and its unit shadow), t + 1 a turret with its own shadow, -1 a
    // propeller with its own shadow, -2 nothing casts (kept out of every shadow).
    void add(const std::string& res, const std::string& node, Mesh mesh, const glm::mat4& frame,
             glm::vec3 copyPos = glm::vec3(0), glm::vec3 copyScale = glm::vec3(1), int group = 0);

    // A resource copied whole keeps each node's own place, so its nodes stay at the origin.
    bool wholeResource = false;
    UnitShadow unitShadow, turretShadow, propellerShadow;
    glm::vec3 turretShadowAt{0}, propellerShadowAt{0};

    // Every triangle of the assembled unit in unit space, with its material's colour.
    std::vector<ColorTri> tris(int group = 99) const;
    // Writes the model resources, icon, shadows and minimap items of the unit.
    void finish(bool icon, bool minimap, const std::vector<std::string>& minimapSuffixes);

    std::map<std::string, glm::vec3> previewColor;  // material name -> colour for pictures

  private:
    struct Placed {
        std::string res, node;
        glm::mat4 world;
        int group;
    };
    Out& out_;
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
Image shadowPicture(const std::vector<ColorTri>& tris, glm::vec3 at, const UnitShadow& s);

}  // namespace ag
