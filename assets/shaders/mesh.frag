// Light is summed in display values: it is cheap, and a surface that faces the sun shows the colours it was drawn in.

uniform sampler2D uPicture;

#if PICTURE
in vec2 vUv;
#endif
in vec4 vColor;

out vec4 oColor;

// Picks the next larger mipmap a little early, which keeps slanted pictures sharp.
const float kMipmapBias = -0.5;

#if LIT
uniform highp sampler2DShadow uShadows;
uniform mat4 uSunProjection;
uniform vec2 uShadowTexel;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;

in vec3 vNormal;
in vec3 vToEye;
in vec3 vShadow;
// Metallic, gloss, glow and emboss.
flat in vec4 vFinish;

// How high white stands above black at an emboss of 1, in world units.
const float kReliefHeight = 0.03;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

float SunAt(vec2 offset) { return texture(uShadows, vec3(vShadow.xy + offset * uShadowTexel, min(vShadow.z, 1.0))); }

// The `i`th of `count` points that fill the unit disc evenly.
vec2 Spiral(int i, int count) {
  float angle = float(i) * 2.39996;
  return vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(count));
}

// 1 in the open and less beside and below other things: how much of the surface's neighbourhood the sun reaches.
float Openness(float sunlight) {
#if FINE
  vec3 normal = normalize(vNormal);
  const int kTaps = 14;
  // In world units.
  const float kReach = 0.24;
  const float kLift = 0.03;
  mat3 toMap = mat3(uSunProjection) * 0.5;
  vec3 tangent = normalize(cross(normal, vec3(0.7, 0.1, 0.71)));
  mat2x3 plane = toMap * mat2x3(tangent, cross(normal, tangent)) * kReach;
  vec3 centre = vShadow + toMap * normal * kLift;
  float sum = 0.0;
  for (int i = 0; i < kTaps; ++i) sum += texture(uShadows, min(centre + plane * Spiral(i, kTaps), 1.0));
  return sum / float(kTaps);
#else
  return 0.3 + 0.7 * sunlight;
#endif
}

// 0 in full shadow.
float Sunlight() {
#if FINE
  const int kTaps = 8;
  float sum = 0.0;
  for (int i = 0; i < kTaps; ++i) sum += SunAt(Spiral(i, kTaps) * 2.6);
  return sum / float(kTaps);
#elif METAL
  return SunAt(vec2(0.0));
#else
  return (SunAt(vec2(0.9, 0.3)) + SunAt(vec2(-0.7, 0.65)) + SunAt(vec2(-0.2, -0.95))) / 3.0;
#endif
}

#if RELIEF
float Height(vec4 picture) { return dot(picture.rgb, vec3(0.3, 0.55, 0.15)) + (1.0 - picture.a) * 0.7; }

// Tilts the normal by how the picture's brightness changes towards the next pixels of the screen.
vec3 Embossed(vec3 normal, vec4 picture) {
#if FINE
  vec2 rise = vec2(Height(texture(uPicture, vUv + dFdx(vUv), kMipmapBias)),
                   Height(texture(uPicture, vUv + dFdy(vUv), kMipmapBias))) - Height(picture);
#else
  vec2 rise = vec2(dFdx(Height(picture)), dFdy(Height(picture)));
#endif
  vec3 right = -dFdx(vToEye);
  vec3 acrossUp = cross(-dFdy(vToEye), normal);
  float area = dot(right, acrossUp);
  vec3 slope = (rise.x * acrossUp + rise.y * cross(normal, right)) * (sign(area) * kReliefHeight * vFinish.w);
  return normalize((abs(area) + 1e-12) * normal - slope);
}
#endif

// A soft spot of light around a direction; `edge` is the cosine at which it has faded out.
float Lamp(vec3 ray, vec3 direction, float edge) {
  float t = Saturate((dot(ray, direction) - edge) / (1.0 - edge));
  return t * t * (3.0 - 2.0 * t);
}

// The brightness of a photo studio along a ray. The large soft box hangs where a coin lying on the table mirrors it.
float Studio(vec3 ray) {
  float room = 0.62 + 0.2 * ray.y;
  float softBox = 0.62 * Lamp(ray, normalize(vec3(-0.25, 0.85, 0.48)), 0.74);
  float side = 0.6 * Lamp(ray, normalize(vec3(0.8, 0.4, 0.2)), 0.82);
  // These two light the rims that face the player.
  float front = 0.6 * Lamp(ray, normalize(vec3(-0.45, 0.25, -0.85)), 0.6);
  float floorGlow = 0.75 * Lamp(ray, normalize(vec3(-0.4, -0.75, -0.5)), 0.72);
  return room + softBox + side + front + floorGlow;
}

vec3 Shade(vec3 albedo, vec3 normal) {
  float gloss = vFinish.y;
  vec3 toEye = normalize(vToEye);
  float facing = dot(normal, toEye);
  vec3 ray = 2.0 * facing * normal - toEye;
  float grazing = 1.0 - Saturate(facing);
  grazing *= grazing * grazing;

  float sunward = dot(normal, uToSun);
  float shadow = Sunlight();
  float sunlight = shadow * Saturate(sunward * 5.0);
  // Surfaces that turn from the sun are never reached by it, which says nothing of their neighbourhood.
  float open = mix(1.0, Openness(shadow), Saturate(sunward * 2.0 + 0.5));
  vec3 ambient = mix(uGround, uSky, normal.y * 0.35 + 0.65) * 0.72 + 0.16 * Saturate(-normal.z);
  ambient *= 0.7 + 0.3 * open;
  vec3 color = albedo * (ambient + uSun * (0.52 * sunlight * sqrt(Saturate(sunward))));
  color += uSky * (0.35 * gloss * grazing);

#if METAL
  float brightness = mix(0.9, Studio(ray), 0.45 + 0.55 * gloss) * (0.7 + 0.3 * sunlight) * (0.5 + 0.5 * open);
  vec3 surroundings = mix(uGround, uSky, Saturate(ray.y + 0.5));
  // Dim reflections have bounced more than once and are deeper in colour; bright ones burn out to white.
  vec3 metal = albedo * mix(albedo, vec3(1.0), Saturate(brightness * 1.7 - 0.85)) * min(brightness * 0.86 + 0.2, 1.03);
  metal *= 0.9 + 0.14 * surroundings;
  metal += (1.0 - metal) * (albedo * 0.5 + 0.5) * Saturate(max(brightness - 1.0, 0.0) * 2.1 + 0.25 * grazing);
  color = mix(color, metal, vFinish.x);
#endif

  // A rational stand-in for a power of the cosine.
  float off = 1.0 - dot(ray, uToSun);
  float glint = 1.0 / (1.0 + off * mix(3.0, 45.0, gloss * gloss));
  color += uSun * (glint * glint * gloss * 0.85 * sunlight);
  return mix(color, albedo, vFinish.z);
}
#endif

void main() {
  vec4 color = vColor;
#if PICTURE
  vec4 picture = texture(uPicture, vUv, kMipmapBias);
#if CUTOUT || BLENDED
  color *= vec4(picture.rgb / max(picture.a, 0.004), picture.a);
#else
  color.rgb *= picture.rgb;
#endif
#endif

#if LIT
  vec3 normal = normalize(vNormal);
#if RELIEF
  normal = Embossed(normal, picture);
#endif
  color.rgb = Shade(color.rgb, normal);
#endif

#if CUTOUT
  if (picture.a < 0.5) discard;
#endif
#if BLENDED
  oColor = vec4(min(color.rgb, 1.0), 1.0) * color.a;
#else
  oColor = vec4(color.rgb, 1.0);
#endif
}
