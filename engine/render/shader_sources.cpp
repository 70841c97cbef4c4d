/*
 * Holds the GLSL text of the built-in programs as raw strings, one vertex and one fragment source
 * per program. Attribute locations and uniform names are a contract with the C++ side, which sets
 * up the first by number and looks up the second by name, so a change to either has to be made in
 * both places. The outputs of each vertex source must also match the inputs of its fragment
 * source, and for surfaces that means building both with the same defines.
 */
#include "engine/render/shader_sources.h"

namespace eng::glsl {

// The model matrix comes in as four column attributes, not a uniform, so copies can differ within
// one draw. For a mirror of x the cofactor matrix turns normal (0, 1, 0) into (0, -1, 0), and side
// = -1 turns it back. Fog from 10 to 50 gives 0.5 at depth 30 and 1.5 at depth 70, which the
// fragment source clamps; the 0.001 guards against equal start and end. The invariant position
// lets separately built variants agree on depth for the same geometry.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;

uniform mat4 uViewProj;
uniform vec4 uTexST;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFog;  // start, end, on (0 or 1)
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;

#ifdef TEXTURED
out vec2 vUv;
#endif
out float vFog;
flat out vec4 vColor;

invariant gl_Position;

// Surfaces are flat-shaded low-poly faces: the light is worked out once per face here (the
// last vertex's normal), and the fog's linear ramp over the view depth is interpolated
// unclamped, which is exact, so that each pixel only clamps it.
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec4 color = aColor;
#ifdef LIT
    // The cofactor matrix is the inverse transpose up to the determinant's factor: exact for
    // any scale, mirrored ones included, and far cheaper than inverse().
    vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;
    mat3 cofactor = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    float side = dot(c0, cross(c1, c2)) < 0.0 ? -1.0 : 1.0;
    vec3 normal = normalize(cofactor * aNormal) * side;
    float diffuse = max(dot(normal, -uLightDir), 0.0);
    color.rgb *= uAmbient + uLightColor * diffuse;
#endif
    vColor = color;
    float depth = dot(world.xyz - uCameraPos, uCameraForward);
    vFog = (depth - uFog.x) / max(uFog.y - uFog.x, 0.001) * uFog.z;
#ifdef TEXTURED
    vUv = aUv * uTexST.xy + uTexST.zw;
#endif
    gl_Position = uViewProj * world;
}
)";

// Fog is mixed in after texture and light, so a fully fogged surface shows the plain fog colour,
// and alpha is left out of the mix. Only SPRITE writes its own alpha; the other variants write
// 1.0. Its discard also keeps nearly clear pixels from writing depth.
const char* const kSurfaceFragment = R"(
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
in float vFog;
flat in vec4 vColor;

uniform vec3 uFogColor;

out vec4 oColor;

void main() {
#ifdef TEXTURED
    vec4 base = texture(uTexture, vUv) * vColor;
#else
    vec4 base = vColor;  // sampling is most of a software rasteriser's work: skip it
#endif
#ifdef SPRITE
    if (base.a < 0.004) discard;
#endif
    vec3 color = mix(base.rgb, uFogColor, clamp(vFog, 0.0, 1.0));
#ifdef SPRITE
    oColor = vec4(color, base.a);
#else
    oColor = vec4(color, 1.0);
#endif
}
)";

// Takes world positions with the width already built in: appendRibbon and drawLine do the placing
// and the turning towards the camera.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// uColor tints the whole draw: drawLine passes the material's colour, drawTrail white.
const char* const kLineFragment = R"(
in vec4 vColor;
uniform vec4 uColor;
out vec4 oColor;
void main() {
    oColor = vColor * uColor;
}
)";

// The corners run from -1 to 1, so the size is halved to make it the full width: size 2 reaches
// one unit from the centre along uRight and uUp.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aCorner;
    vColor = aColor;
    vec3 p = aCenterSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (aCenterSize.w * 0.5);
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// d is the squared distance from the centre, so alpha is whole in the middle, 0.75 of it halfway
// out and 0 at the rim. At a corner d is 2, and max() stops alpha going negative.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
    // No discard: the corners blend away at alpha 0, and the depth test can still run early.
    float d = dot(vUv, vUv);
    oColor = vec4(vColor.rgb, vColor.a * max(1.0 - d, 0.0));
}
)";

// Window pixels count down from the top left while clip space counts up, hence the flipped y: on
// an 800 by 600 screen (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                       0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv) * vColor;
}
)";

// Reads no attributes, so drawSmoothed needs only an empty vertex array and a draw of six
// vertices. Indices 0, 1, 2 give (0,0), (1,0), (1,1) and 3, 4, 5 give (0,0), (1,1), (0,1); the
// same values serve as texture coordinates.
const char* const kSmoothVertex = R"(
out vec2 vUv;
void main() {
    // Two triangles over the whole target, their corners from the vertex index.
    int i = gl_VertexID;
    vec2 c = vec2(i == 1 || i == 2 || i == 4 ? 1.0 : 0.0, i == 2 || i == 4 || i == 5 ? 1.0 : 0.0);
    vUv = c;
    gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Five texels a pixel (the centre and its four neighbours), sampled unfiltered. Where the
// neighbours' brightness spreads past a threshold the pixel lies on an edge: it is mixed with the
// neighbour across the edge, more where it stands out from all four (the corner of a step) than
// along a straight run. Flat areas and faint steps keep their pixels exactly.
const char* const kSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;  // one texel in texture coordinates
out vec4 oColor;

float luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec3 c = texture(uScene, vUv).rgb;
    vec3 n = texture(uScene, vUv + vec2(0.0, uTexel.y)).rgb;
    vec3 s = texture(uScene, vUv - vec2(0.0, uTexel.y)).rgb;
    vec3 e = texture(uScene, vUv + vec2(uTexel.x, 0.0)).rgb;
    vec3 w = texture(uScene, vUv - vec2(uTexel.x, 0.0)).rgb;
    float lc = luma(c);
    float ln = luma(n);
    float ls = luma(s);
    float le = luma(e);
    float lw = luma(w);
    float lo = min(lc, min(min(ln, ls), min(le, lw)));
    float hi = max(lc, max(max(ln, ls), max(le, lw)));
    float range = hi - lo;
    if (range < max(0.05, hi * 0.125)) {
        oColor = vec4(c, 1.0);
        return;
    }
    // The edge runs left to right where the brightness bends more up and down than sideways.
    bool horizontal = abs(ln + ls - 2.0 * lc) >= abs(le + lw - 2.0 * lc);
    float l1 = horizontal ? ln : le;
    float l2 = horizontal ? ls : lw;
    vec3 across = abs(l1 - lc) >= abs(l2 - lc) ? (horizontal ? n : e) : (horizontal ? s : w);
    float stand = clamp(abs((ln + ls + le + lw) * 0.25 - lc) / range, 0.0, 1.0);
    float amount = 0.25 + 0.25 * smoothstep(0.0, 1.0, stand);
    oColor = vec4(mix(c, across, amount), 1.0);
}
)";

}  // namespace eng::glsl
