#pragma once
// GLSL sources of the built-in shaders, written in the subset shared by OpenGL 3.3 core and
// OpenGL ES 3.0. They carry no version line; shader_program.cpp puts the right one in front.

namespace eng::glsl {

// The 3D surfaces; compiled with LIT, UNLIT or SPRITE defined, each with and without
// TEXTURED.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
// Line ribbons with a colour per vertex.
extern const char* const kLineVertex;
extern const char* const kLineFragment;
// Particles: camera-facing quads, one instance each (centre and size, colour), soft round dots.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// The interface: window-pixel quads with a colour per vertex and a texture.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// Edge smoothing: a pass over the whole target that reads the 3D picture texel by texel and
// softens the steps along its edges, where a software rasteriser cannot pay for multisampling.
extern const char* const kSmoothVertex;
extern const char* const kSmoothFragment;

}  // namespace eng::glsl
