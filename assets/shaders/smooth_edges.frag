// Hides the steps of an edge by blurring along it, never across.
//
// A software renderer pays for a filtered look-up as for four plain ones, and every sample below lies within a pixel of
// this one. So the 3 by 3 pixels around it are read once, and filtered here.

uniform sampler2D uScene;

out vec4 oColor;

// Row by row from the lower left.
vec3 p[9];

float Brightness(vec3 color) { return dot(color, vec3(0.35, 0.5, 0.15)); }

// As a filtered look-up at that offset, in pixels; each coordinate lies between -1 and 1.
vec3 At(vec2 offset) {
  vec2 low = floor(offset);
  vec2 t = offset - low;
  bool left = low.x < 0.0;
  bool down = low.y < 0.0;
  // The four pixels around the point, from the lower left.
  vec3 a = down ? (left ? p[0] : p[1]) : (left ? p[3] : p[4]);
  vec3 b = down ? (left ? p[1] : p[2]) : (left ? p[4] : p[5]);
  vec3 c = down ? (left ? p[3] : p[4]) : (left ? p[6] : p[7]);
  vec3 d = down ? (left ? p[4] : p[5]) : (left ? p[7] : p[8]);
  return mix(mix(a, b, t.x), mix(c, d, t.x), t.y);
}

void main() {
  ivec2 centre = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uScene, 0) - 1;
  float b[9];
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      p[y * 3 + x] = texelFetch(uScene, clamp(centre + ivec2(x - 1, y - 1), ivec2(0), last), 0).rgb;
      b[y * 3 + x] = Brightness(p[y * 3 + x]);
    }
  }
  // Of the four squares of 2 by 2 pixels that hold this one: the brightness of the upper right less that of the lower
  // left, and of the lower right less that of the upper left.
  float rising = (b[4] + b[5] + b[7] + b[8]) * 0.25 - (b[0] + b[1] + b[3] + b[4]) * 0.25;
  float falling = (b[1] + b[2] + b[4] + b[5]) * 0.25 - (b[3] + b[4] + b[6] + b[7]) * 0.25;
  vec2 along = vec2(falling - rising, rising + falling);
  // Faint edges are left alone; nearly level and nearly upright ones have the longest steps. This keeps `along` within
  // a pixel: its longer side is at most 0.55 / 0.6.
  along *= 0.55 / (max(abs(along.x), abs(along.y)) * 0.6 + min(abs(along.x), abs(along.y)) * 0.4 + 0.06);
  oColor = vec4((At(along) + At(-along)) * 0.5, 1.0);
}
