// Full-screen triangle for both passes of the mobile post-processing effect. GLSL 330 core; the
// renderer puts the #version line in front. Draw 3 vertices with an empty vertex array bound (no
// attributes). v_uv runs 0..1 across the target, origin at the bottom-left (GL texture space).
out vec2 v_uv;

void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  v_uv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
