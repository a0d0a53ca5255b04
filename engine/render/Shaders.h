/*
 * Holds GLSL source text as compile-time strings, in vertex and fragment pairs whose out and in
 * variables must agree in name and type. The surface pair takes a vertex through the model, view
 * and projection matrices and hands on its depth in front of the camera (negated view-space z) for
 * the fog. The full-screen pass needs no vertex buffer: vertices 0, 1 and 2 become the corners
 * (0,0), (2,0) and (0,2), one triangle that covers the whole screen once scaled to clip space.
 */
#pragma once
// GLSL ES 3.00 sources of the renderer's programs.

namespace engine::shaders {

// Meshes, sprites, lines and particles: per-instance model matrix, lit or unlit, linear fog.
inline constexpr const char* SURFACE_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in mat4 a_model;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
out float v_distance;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  vec4 viewPosition = u_view * world;
  v_normal = transpose(inverse(mat3(a_model))) * a_normal;
  v_uv = a_uv;
  v_colour = a_colour;
  v_distance = -viewPosition.z;
  gl_Position = u_projection * viewPosition;
}
)";

// The light direction is negated for the dot product and must have unit length, since only the
// normal is normalised here. With fog from 10 to 30, a distance of 15 gives clear = 15 / 20 =
// 0.75, so a quarter of the result is fog; the 1e-5 floor avoids a division by zero when start and
// end are equal. Additive surfaces fade to black instead, because adding the fog colour would
// brighten what lies behind them.
inline constexpr const char* SURFACE_FRAGMENT = R"(#version 300 es
precision highp float;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in float v_distance;
uniform int u_shading;        // 0 lit, 1 unlit, 2 vertex colour
uniform vec4 u_colour;
uniform bool u_textured;
uniform sampler2D u_texture;
uniform vec3 u_lightDirection;  // towards which the light shines
uniform vec3 u_lightColour;
uniform vec3 u_ambient;
uniform bool u_fog;
uniform vec3 u_fogColour;
uniform float u_fogStart;
uniform float u_fogEnd;
uniform bool u_additive;
out vec4 fragColour;
void main() {
  vec4 colour = u_colour;
  if (u_textured) colour *= texture(u_texture, v_uv);
  if (u_shading != 1) colour *= v_colour;
  if (u_shading == 0) {
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    colour.rgb *= u_ambient + u_lightColour * diffuse;
  }
  if (u_fog) {
    float clear = clamp((u_fogEnd - v_distance) / max(u_fogEnd - u_fogStart, 1e-5), 0.0, 1.0);
    colour.rgb = u_additive ? colour.rgb * clear : mix(u_fogColour, colour.rgb, clear);
  }
  fragColour = colour;
}
)";

// Full-screen pass over a copy of the frame: mixes towards its luminance by u_blend.
inline constexpr const char* FULLSCREEN_VERTEX = R"(#version 300 es
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The weights sum to 1, so white and greys keep their brightness at every blend; alpha passes
// through untouched.
inline constexpr const char* GRAYSCALE_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_frame;
uniform float u_blend;
out vec4 fragColour;
void main() {
  vec4 colour = texture(u_frame, v_uv);
  float luminance = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
  fragColour = vec4(mix(colour.rgb, vec3(luminance), clamp(u_blend, 0.0, 1.0)), colour.a);
}
)";

}  // namespace engine::shaders
