layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Per instance.
layout(location = 4) in mat3x4 aModelRows;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aRegion;
layout(location = 9) in vec4 aFinish;
layout(location = 10) in vec4 aBounds;

uniform mat4 uViewProjection;
uniform mat4 uSunProjection;
uniform vec3 uEye;

#if PICTURE || CUTOUT
out vec2 vUv;
#endif
#if !SHADOW_MAP
out vec4 vColor;
#endif
#if LIT
out vec3 vNormal;
out vec3 vToEye;
out vec3 vShadow;
flat out vec4 vFinish;
#endif

// Flat metal mirrors one spot of its surroundings and looks like paint, so it is shaded as if slightly domed.
const float kDome = 0.24;

void main() {
  vec4 world = vec4(vec4(aPosition, 1.0) * aModelRows, 1.0);
  gl_Position = uViewProjection * world;
#if PICTURE || CUTOUT
  vUv = mix(aRegion.xy, aRegion.zw, clamp(aUv, 0.0, 1.0));
#endif
#if !SHADOW_MAP
  vColor = aColor * aTint;
#endif
#if LIT
  mat3 rows = mat3(aModelRows);
  vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  vec3 normal = aNormal + (aPosition - aBounds.xyz) * aBounds.w * kDome * aFinish.x;
  vNormal = normalize((normal / max(squaredScale, 1e-12)) * rows);
  vToEye = uEye - world.xyz;
  vShadow = (uSunProjection * world).xyz * 0.5 + 0.5;
  vFinish = aFinish;
#endif
}
