#pragma once
// A linked GLSL program. Keywords become #define lines in front of both stages, so one source
// yields a variant per keyword set (as the full-screen effect switches BLOOM, LUT, ...).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sky {

class GlProgram {
 public:
  GlProgram() = default;
  // `name` appears in the log when compiling or linking fails; the program is then invalid and
  // every use of it draws nothing.
  GlProgram(std::string_view name, std::string_view vertex_src, std::string_view fragment_src,
            const std::vector<std::string>& keywords = {});
  ~GlProgram();
  GlProgram(GlProgram&& o) noexcept;
  GlProgram& operator=(GlProgram&& o) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void use() const { glUseProgram(id_); }
  GLint location(const char* uniform) const;

  void set(const char* u, float v) const { glUniform1f(location(u), v); }
  void set(const char* u, int v) const { glUniform1i(location(u), v); }
  void set(const char* u, glm::vec2 v) const { glUniform2f(location(u), v.x, v.y); }
  void set(const char* u, glm::vec3 v) const { glUniform3f(location(u), v.x, v.y, v.z); }
  void set(const char* u, glm::vec4 v) const { glUniform4f(location(u), v.x, v.y, v.z, v.w); }
  void set(const char* u, const glm::mat4& m) const;
  // Sets a uniform from a vec4 whatever its declared type (float: x, vec2: xy, vec3: xyz, int and
  // bool: x rounded); false when the program has no such uniform.
  bool set_any(const char* u, glm::vec4 v) const;

  // Each program lets the driver free its compiler once linked (6-7 MiB on Mesa, about 2 ms to
  // build again). Programs made while a batch is alive keep it until the batch ends: for several
  // made in a row with nothing drawn in between.
  class CompilerBatch {
   public:
    CompilerBatch();
    ~CompilerBatch();
    CompilerBatch(const CompilerBatch&) = delete;
    CompilerBatch& operator=(const CompilerBatch&) = delete;
  };

 private:
  GLuint id_ = 0;
  mutable std::unordered_map<std::string, GLint> locations_;
  std::unordered_map<std::string, GLenum> types_;  // active uniforms by name
};

}  // namespace sky
