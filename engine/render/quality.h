#pragma once
// The named graphics quality levels, switchable while the game runs. Each level sets the
// resolution the 3D scene is drawn at (a fraction of the window), multisample anti-aliasing,
// the draw distance (which also pulls the fog in) and how much detail the scene's pictures keep.

#include <string>
#include <vector>

namespace eng {

struct QualityLevel {
    std::string name;
    float renderScale = 1.0f;  // 3D resolution relative to the window
    int msaaSamples = 0;       // 0: no anti-aliasing
    float drawDistance = 1000.0f;
    // Blending between a texture's two nearest sizes (trilinear filtering); without it the
    // nearest size is sampled alone, half the work for a software rasteriser.
    bool trilinear = true;
    // The scene's pictures are sampled at the nearest texel of the nearest mipmap level, with no
    // blend between texels: a quarter of the texture reads for a software rasteriser (about a
    // sixth of Low's frame on llvmpipe). Crisp texels close up. Interface pictures stay
    // filtered.
    bool nearestTexels = false;
    bool effects = true;  // particles, trails and hit flashes are drawn
    // The texels a picture of the 3D scene keeps along its larger side (0: all of them): a
    // bigger one is uploaded from its smaller mipmap levels only (mip_chain.h), a quarter of
    // the memory per level left out. At the lower levels the scene's big pictures (signs,
    // billboards) cover fewer screen pixels than they have texels wherever they are seen
    // from the road. Interface pictures always keep every texel. A picture already uploaded
    // with more detail keeps it.
    int textureLimit = 0;
};

// What the start-up level is chosen by: the GL renderer string and the processor count.
struct GraphicsDevice {
    std::string renderer;
    int cpuCores = 1;
};

class QualitySettings {
  public:
    // The level in force until someone chooses one: Very High.
    static constexpr int kDefaultLevel = 4;

    QualitySettings();

    const std::vector<QualityLevel>& levels() const { return levels_; }
    int levelCount() const { return static_cast<int>(levels_.size()); }
    std::vector<std::string> names() const;
    int level() const { return current_; }
    const QualityLevel& current() const { return levels_[current_]; }
    // Out-of-range indices are clamped. `applyExpensiveChanges` is accepted for the game's
    // calls; every change takes effect at the next frame either way.
    void setLevel(int index, bool applyExpensiveChanges = true);
    // Case-insensitive; spaces, '-' and '_' are ignored ("very-low" finds "Very Low").
    // False, level unchanged, for an unknown name.
    bool setLevelByName(const std::string& name);
    // Bumped on every change, so that the renderer notices.
    unsigned revision() const { return revision_; }

    // The level a device starts at when the player has chosen none: one that holds 60 frames
    // a second at 1280 x 720. A software rasteriser (Mesa's llvmpipe and the like) draws on
    // the processor, and multisampling or full-size trilinear sampling costs it several times
    // over: Medium, or Low with a single core. A weak GPU of the kind found in old laptops
    // and phones: High, or Low for the weakest. Any other GPU: Very High.
    int levelForDevice(const GraphicsDevice& device) const;
    static bool isSoftwareRenderer(const std::string& renderer);

  private:
    std::vector<QualityLevel> levels_;
    int current_;
    unsigned revision_ = 0;
};

QualitySettings& quality();

}  // namespace eng
