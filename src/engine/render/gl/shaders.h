/*
 * Holds GLSL that is compiled once for each stage, with VERTEX and VARYING telling the two apart.
 * SCENE supplies Project to the vertex stage and Emit to the fragment stage, so meshes and flat
 * shapes share one way of fogging and covering. SMOOTH_EDGES and DEFOCUS read the uTexture and vUv
 * that FILTER declares, so they must follow it. FILTER needs no vertex buffer: vertices 0, 1 and 2
 * land on (-1, -1), (3, -1) and (-1, 3), a triangle whose uv runs from 0 to 1 across the viewport.
 * Feature macros are tested by value, so each needs a define of 0 or 1.
 */
#pragma once

#include <string_view>

/// The shaders' sources. Colours stay in sRGB throughout, and fragments come out multiplied by their alpha.
namespace Engine::Gl::Shaders {

/// Comes before MESH and FLAT.
inline constexpr std::string_view SCENE = R"(
uniform mat4 uViewProjection;
uniform vec2 uFog; // Density at the camera, and what each unit of distance adds.
uniform vec4 uFogColor;
uniform float uCoverage; // 0 for light that is added, 1 for paint that covers.
uniform sampler2D uTexture;

VARYING float vFog;

// Only the nearest mipmap level is read, so lean towards the sharper one.
const float MIPMAP_BIAS = -0.5;

#ifdef VERTEX
void Project(vec3 world) {
    gl_Position = uViewProjection * vec4(world, 1.0);
    vFog = uFog.x + uFog.y * gl_Position.w;
}
#else
void Emit(vec4 color) {
    float coverage = color.a * uCoverage;
    color.rgb = mix(color.rgb, uFogColor.rgb * coverage, clamp(vFog, 0.0, 1.0));
    fragment = vec4(color.rgb, coverage);
}
#endif
)";

// Normals turn by cofactors, which need no division, and the sign corrects them under mirroring.
// The outline's width follows the distance up to 12 units, which holds it steady on the screen; at
// 18 it is two thirds of that, and from 24 on half. Texels come multiplied by their alpha and are
// divided by it first, so that shading sees the true colour, and Emit gets it multiplied again.
// With HOLES, an alpha of 0.5 drops the Bayer levels from 32/64 up, half of the pixels. Back faces
// flip both cosines, so they are lit from their own side.
inline constexpr std::string_view MESH = R"(
uniform vec4 uColor;

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vFacing; // Cosines of the normal to the light and to the eye.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aHullNormal;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aBoneWeights;

uniform mat4 uToWorld;
uniform vec3 uEye;
uniform vec3 uToLight;
uniform float uOutline; // World units for each unit of distance.

#if SKINNED
layout(std140) uniform Bones {
    mat3x4 uBones[MAX_BONES];
};

mat4x3 ToWorld() {
    ivec4 bone = ivec4(aBones);
    return transpose(uBones[bone.x] * aBoneWeights.x + uBones[bone.y] * aBoneWeights.y +
                     uBones[bone.z] * aBoneWeights.z + uBones[bone.w] * aBoneWeights.w);
}
#else
mat4x3 ToWorld() {
    return mat4x3(uToWorld);
}
#endif

// By the inverse transpose, less its scale.
vec3 TurnNormal(mat4x3 m, vec3 normal) {
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
}

void main() {
    mat4x3 toWorld = ToWorld();
    vec3 world = toWorld * vec4(aPosition, 1.0);
    vec3 toEye = normalize(uEye - world);
#if OUTLINE
    // The line keeps its width on the screen up close, and thins to half on what is far away.
    const float FULL_WIDTH_DISTANCE = 12.0;
    float range = distance(uEye, world);
    float width = uOutline * clamp(FULL_WIDTH_DISTANCE, 0.5 * range, range);
    // Set back from the eye, the hull does not poke through shallow folds.
    world += (TurnNormal(toWorld, aHullNormal) - 1.5 * toEye) * width;
    vColor = uColor;
#else
    vColor = uColor * aColor;
#endif
#if TOON
    vec3 normal = TurnNormal(toWorld, aNormal);
    vFacing = vec2(dot(normal, uToLight), dot(normal, toEye));
#endif
    vUv = aUv;
    Project(world);
}
#else
uniform vec4 uLit;
uniform vec4 uShaded;
uniform vec2 uShadeEdge;
uniform float uRim;
uniform float uAlpha;
uniform float uCutoff;
uniform bool uBlended;

float Bayer2(vec2 cell) {
    cell = mod(floor(cell), 2.0);
    return fract(cell.x * 0.5 + cell.y * 0.75);
}

// Sixty-four levels, from 0 to just under 1.
float Bayer8(vec2 pixel) {
    return Bayer2(pixel) + Bayer2(pixel / 2.0) / 4.0 + Bayer2(pixel / 4.0) / 16.0;
}

vec3 Toon(vec3 base) {
    vec2 facing = gl_FrontFacing ? vFacing : -vFacing;
    float lit = smoothstep(uShadeEdge.x, uShadeEdge.y, facing.x);
    // Shade deepens the colour as well as dimming it, which keeps it from looking grey.
    vec3 shaded = base * uShaded.rgb * mix(vec3(1.0), base + 0.25, 0.2);
    vec3 color = mix(shaded, base * uLit.rgb, lit);
    float rim = (1.0 - smoothstep(0.15, 0.4, facing.y)) * (0.35 + 0.65 * lit) * uRim;
    return color + rim * uLit.rgb * (0.35 + 0.35 * base);
}

void main() {
    vec4 color = vColor;
#if TEXTURED
    vec4 texel = texture(uTexture, vUv, MIPMAP_BIAS);
    color *= vec4(texel.rgb / max(texel.a, 0.001), texel.a);
#endif
#if HOLES
    if (uAlpha <= Bayer8(gl_FragCoord.xy) || color.a < uCutoff) {
        discard;
    }
#endif
#if TOON
    color.rgb = Toon(color.rgb);
#endif
    float alpha = uBlended ? color.a : 1.0;
    Emit(vec4(color.rgb * alpha, alpha));
}
#endif
)";

// Positions are already in the world, so there is no matrix for each shape. Colours stay
// multiplied by alpha throughout: the texel takes the vertex's rgb, and its alpha scales
// everything at the end. In Shape, inside.x is the share within the shape and inside.y that within
// the outline; with edges at 0.4 and 0.25 and little blur, a value of 0.3 gives 0 and 1, which is
// pure outline. The small constant in the blur keeps smoothstep's edges apart where the field is
// flat. A clip coordinate beyond 1 either way clears the pixel without discarding it.
inline constexpr std::string_view FLAT = R"(
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vClip;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aClip;

void main() {
    vColor = clamp(aColor, 0.0, 1.0);
    vUv = aUv;
    vClip = aClip;
    Project(aPosition);
}
#else
uniform vec3 uField; // The values at the edges of the shape and of its outline, and the softness of both.
uniform vec4 uOutlineColor;

vec4 Shape(float value) {
    float blur = 0.7 * length(vec2(dFdx(value), dFdy(value))) + uField.z + 0.0001;
    vec2 inside = smoothstep(uField.xy - blur, uField.xy + blur, vec2(value));
    return vec4(vColor.rgb, 1.0) * inside.x + vec4(uOutlineColor.rgb, 1.0) * uOutlineColor.a * (inside.y - inside.x);
}

void main() {
#if FIELD
    vec4 color = Shape(texture(uTexture, vUv).a);
#elif TEXTURED
    vec4 color = texture(uTexture, vUv, MIPMAP_BIAS) * vec4(vColor.rgb, 1.0);
#else
    vec4 color = vec4(vColor.rgb, 1.0);
#endif
#if CLIPPED
    color *= step(max(abs(vClip.x), abs(vClip.y)), 1.0);
#endif
    Emit(color * vColor.a);
}
#endif
)";

/// Comes before each filter: one triangle that covers the viewport.
inline constexpr std::string_view FILTER = R"(
uniform sampler2D uTexture;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
)";

/// The steps of edge smoothing: finding the edges, and blurring along them.
inline constexpr std::string_view SMOOTH_EDGES = R"(
#ifndef VERTEX
uniform vec2 uPixel;

const float LEAST_CONTRAST = 0.02;

vec4 At(float x, float y) {
    return texture(uTexture, vUv + vec2(x, y) * uPixel);
}

float Luma(float x, float y) {
    return dot(At(x, y).rgb, vec3(0.3, 0.55, 0.15));
}

// At the centre of a neighbouring pixel. When the picture has the output's size, the centres meet and filtering has
// nothing to blend, so the pixel is read as it is, which costs a software rasteriser far less.
float LumaOf(int x, int y) {
#if ALIGNED
    ivec2 pixel = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(uTexture, 0) - 1);
    return dot(texelFetch(uTexture, pixel, 0).rgb, vec3(0.3, 0.55, 0.15));
#else
    return Luma(float(x), float(y));
#endif
}

// The slope across a block of four pixels, squared as a complex number, and its strength. Squared, the opposite
// slopes on the two sides of a thin line add up instead of cancelling.
vec3 Slope(float downLeft, float downRight, float upLeft, float upRight) {
    vec2 slope = vec2(upRight + downRight - upLeft - downLeft, upRight + upLeft - downRight - downLeft);
    return vec3(slope.x * slope.x - slope.y * slope.y, 2.0 * slope.x * slope.y, dot(slope, slope));
}

#if FIND
void main() {
    // A sample on a corner is the mean of four pixels, so these two and their neighbours' cover all that is around.
    if (max(fwidth(Luma(0.5, 0.5)), fwidth(Luma(-0.5, -0.5))) < LEAST_CONTRAST) {
        discard;
    }
    fragment = vec4(0.0);
}
#else
void main() {
    vec3 down = vec3(LumaOf(-1, -1), LumaOf(0, -1), LumaOf(1, -1));
    vec3 level = vec3(LumaOf(-1, 0), LumaOf(0, 0), LumaOf(1, 0));
    vec3 up = vec3(LumaOf(-1, 1), LumaOf(0, 1), LumaOf(1, 1));
    vec3 sum = Slope(down.x, down.y, level.x, level.y) + Slope(down.y, down.z, level.y, level.z) +
               Slope(level.x, level.y, up.x, up.y) + Slope(level.y, level.z, up.y, up.z);

    // Where the slopes disagree there is a corner or a dot, which keeps its shape.
    vec2 agreed = sum.xy / (sum.z + 0.0001);
    vec2 along = sqrt(max(0.5 * (length(agreed) + vec2(-agreed.x, agreed.x)), 0.0));
    along.y *= agreed.y > 0.0 ? -1.0 : 1.0;
    // The closer an edge runs to an axis, the longer its steps.
    vec2 far = along * (0.9 + 1.3 * abs(agreed.x));
    vec2 near = along * 0.55;
    fragment = (At(near.x, near.y) + At(-near.x, -near.y)) * 0.3 + (At(far.x, far.y) + At(-far.x, -far.y)) * 0.2;
}
#endif
#endif
)";

/// The steps of depth of field. The small pictures hold each pixel's blur radius in their alpha, as a share of the
/// greatest.
inline constexpr std::string_view DEFOCUS = R"(
#ifndef VERTEX
uniform sampler2D uDepth;
uniform vec2 uRadius; // The signed radius is linear in the depth buffer's value: its offset and slope.
uniform vec2 uStep;
uniform float uSharpBelow;

float Radius() {
    return min(abs(uRadius.x + uRadius.y * texture(uDepth, vUv).r), 1.0);
}

void main() {
#if SHRINK
    vec2 across = vec2(uStep.x, -uStep.y);
    vec4 sum = texture(uTexture, vUv + uStep) + texture(uTexture, vUv - uStep) + texture(uTexture, vUv + across) +
               texture(uTexture, vUv - across);
    fragment = vec4(sum.rgb / 4.0, Radius());
#elif BLUR
    vec4 middle = texture(uTexture, vUv);
    vec4 sum = vec4(middle.rgb, 1.0) * (middle.a + 0.001);
    for (int tap = -2; tap < 2; ++tap) {
        vec4 other = texture(uTexture, vUv + uStep * middle.a * (float(tap) + 0.5) / 1.5);
        // Weighed by its own radius, something sharp does not smear into the blur behind it.
        sum += vec4(other.rgb, 1.0) * other.a;
    }
    fragment = vec4(sum.rgb / sum.a, middle.a);
#else
    fragment = vec4(texture(uTexture, vUv).rgb, 1.0) * smoothstep(uSharpBelow, 3.0 * uSharpBelow, Radius());
#endif
}
#endif
)";

} // namespace Engine::Gl::Shaders
