#include "backends/sdl_gl/gl_program.hpp"

#include <cmath>
#include <malloc.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.hpp"

namespace sky {
namespace {

// Shared by all programs: while it is above 0 the constructor does not release the driver's
// compiler, and the last batch to end does so.
int open_batches = 0;  // GlProgram::CompilerBatch objects alive

// Lets the driver free its compiler, and gives the freed pages back at once: the compiler sits
// low in the heap, under what the first frames allocate, so the heap top never shrinks and its
// 6-7 MiB would stay resident as free space (about 1 MiB off the peak in a level, after the
// first frames have filled what they reuse). A few calls a level, all before or in its first frame.
void release_compiler() {
  glReleaseShaderCompiler();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

GLuint compile(std::string_view name, GLenum stage, std::string_view src, const std::vector<std::string>& keywords) {
  // #version has to come before everything else, so the source must not carry its own. The closing
  // #line restarts the numbering, so that error messages give lines of the source, not counting
  // the added defines.
  std::string text = "#version 330 core\n";
  for (const std::string& k : keywords) text += "#define " + k + " 1\n";
  text += "#line 1\n";
  text += src;
  const GLuint s = glCreateShader(stage);
  const char* p = text.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[4096];
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    Log::error(std::string("shader ") + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + buf);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertex_src, std::string_view fragment_src,
                     const std::vector<std::string>& keywords) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertex_src, keywords);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment_src, keywords);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Detached, the shaders go at once: while attached the driver keeps each one's compiled form
  // for the program's life (about 0.1 MiB a program where it compiled them; nothing where its
  // shader cache already knew the program and skipped compiling).
  glDetachShader(id_, vs);
  glDetachShader(id_, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  // The driver may free its compiler now (Mesa's built-in functions take 6-7 MiB) and build it
  // again for the next program (about 2 ms). Most programs are made in the first frames, when the
  // driver also compiles its own code for each new kind of drawing: without this both would be
  // held at once, the highest the game's memory ever gets.
  if (open_batches == 0) release_compiler();
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[4096];
    glGetProgramInfoLog(id_, sizeof buf, nullptr, buf);
    Log::error(std::string("shader ") + std::string(name) + " does not link: " + buf);
    glDeleteProgram(id_);
    id_ = 0;
    return;
  }
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char uname[256];
    GLsizei len = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof uname, &len, &size, &type, uname);
    types_.emplace(std::string(uname, static_cast<std::size_t>(len)), type);
  }
}

bool GlProgram::set_any(const char* u, glm::vec4 v) const {
  const auto it = types_.find(u);
  if (it == types_.end()) return false;
  const GLint loc = location(u);
  switch (it->second) {
    case GL_FLOAT: glUniform1f(loc, v.x); break;
    case GL_FLOAT_VEC2: glUniform2f(loc, v.x, v.y); break;
    case GL_FLOAT_VEC3: glUniform3f(loc, v.x, v.y, v.z); break;
    case GL_FLOAT_VEC4: glUniform4f(loc, v.x, v.y, v.z, v.w); break;
    // Rounded to the nearest whole number: 0.6 sets 1, 0.4 sets 0.
    case GL_INT: case GL_BOOL: glUniform1i(loc, static_cast<GLint>(std::lround(v.x))); break;
    // Samplers and matrices end here untouched, so a property cannot change a texture unit.
    default: return false;
  }
  return true;
}

GlProgram::CompilerBatch::CompilerBatch() { ++open_batches; }

GlProgram::CompilerBatch::~CompilerBatch() {
  if (--open_batches == 0) release_compiler();
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& o) noexcept
    : id_(o.id_), locations_(std::move(o.locations_)), types_(std::move(o.types_)) {
  // The source must forget the program, or its destructor would delete it under the new owner.
  o.id_ = 0;
}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
  // Without this check, assigning an object to itself would delete its own program.
  if (this != &o) {
    if (id_) glDeleteProgram(id_);
    id_ = o.id_;
    locations_ = std::move(o.locations_);
    types_ = std::move(o.types_);
    o.id_ = 0;
  }
  return *this;
}

GLint GlProgram::location(const char* uniform) const {
  if (!id_) return -1;
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, uniform);
  // A missing uniform is remembered as -1 too, which GL ignores when setting, so names absent from
  // a variant cost one lookup.
  locations_.emplace(uniform, loc);
  return loc;
}

void GlProgram::set(const char* u, const glm::mat4& m) const {
  glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace sky
