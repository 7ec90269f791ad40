layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSilhouette;

uniform vec2 uHalfCanvas;

out vec3 vUvSilhouette;
out vec4 vColor;

void main() {
  vUvSilhouette = vec3(aUv, aSilhouette);
  vColor = aColor;
  gl_Position = vec4(aPosition / uHalfCanvas, 0.0, 1.0);
}
