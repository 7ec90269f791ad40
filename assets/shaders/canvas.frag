uniform sampler2D uPicture;

in vec3 vUvSilhouette;
in vec4 vColor;

out vec4 oColor;

void main() {
  vec4 picture = texture(uPicture, vUvSilhouette.xy);
  oColor = mix(picture, picture.aaaa, vUvSilhouette.z) * vColor;
}
