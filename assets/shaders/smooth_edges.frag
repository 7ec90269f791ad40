// Hides the steps of an edge by blurring along it, never across.

uniform sampler2D uScene;
uniform vec2 uTexel;

in vec2 vUv;

out vec4 oColor;

vec3 At(vec2 offset) { return texture(uScene, vUv + offset * uTexel).rgb; }

float Brightness(vec2 offset) { return dot(At(offset), vec3(0.35, 0.5, 0.15)); }

void main() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  // Faint edges are left alone; nearly level and nearly upright ones have the longest steps.
  along *= 0.55 / (max(abs(along.x), abs(along.y)) * 0.6 + min(abs(along.x), abs(along.y)) * 0.4 + 0.06);
  oColor = vec4((At(along) + At(-along)) * 0.5, 1.0);
}
