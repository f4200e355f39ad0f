#pragma once
// The state a full-screen effect leaves on its material for the renderer: enabled shader
// keywords, vector properties by name (a float travels in x) and texture bindings by name.
// Everything persists from frame to frame until it is set again, as on the phone.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "game/aircraft/effects/cpu_image.hpp"
#include "game/aircraft/effects/lut_volume.hpp"

namespace sky {

// What a texture property refers to. The chain result and the source picture live on the GPU
// only, so they are named rather than held.
struct TextureBinding {
  enum class Kind { None, ChainResult, SourcePicture, Volume, Image };
  Kind kind = Kind::None;
  LutVolume volume;   // Volume
  ImageHandle image;  // Image

  static TextureBinding none() { return {}; }
  static TextureBinding chain_result() { return {Kind::ChainResult, nullptr, nullptr}; }
  static TextureBinding source_picture() { return {Kind::SourcePicture, nullptr, nullptr}; }
  static TextureBinding of(LutVolume v) { return v ? TextureBinding{Kind::Volume, std::move(v), nullptr} : none(); }
  static TextureBinding of(ImageHandle i) { return i ? TextureBinding{Kind::Image, nullptr, std::move(i)} : none(); }
};

class EffectMaterial {
 public:
  explicit EffectMaterial(std::string shader_name = "mobile_post_processing") : shader(std::move(shader_name)) {}

  std::string shader;  // assets/shaders/<shader>.vert / .frag

  void enable_keyword(std::string_view k) { keywords_.emplace(k); }
  void disable_keyword(std::string_view k) {
    if (auto it = keywords_.find(k); it != keywords_.end()) keywords_.erase(it);
  }
  bool is_keyword_enabled(std::string_view k) const { return keywords_.count(k) > 0; }
  const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

  void set_float(const std::string& name, float v) { properties_[name] = glm::vec4(v, 0, 0, 0); }
  void set_vector(const std::string& name, glm::vec4 v) { properties_[name] = v; }
  bool has_property(std::string_view name) const { return properties_.count(name) > 0; }
  float get_float(std::string_view name) const { return get_vector(name).x; }
  glm::vec4 get_vector(std::string_view name) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? glm::vec4(0.0f) : it->second;
  }
  const std::map<std::string, glm::vec4, std::less<>>& properties() const { return properties_; }

  void set_texture(const std::string& name, TextureBinding t) { textures_[name] = std::move(t); }
  TextureBinding texture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? TextureBinding{} : it->second;
  }
  const std::map<std::string, TextureBinding, std::less<>>& textures() const { return textures_; }

  // Textures every effect shader sees ("_MaskTex"): class-wide, as global shader textures are.
  static void set_global_texture(const std::string& name, ImageHandle image);
  static ImageHandle global_texture(std::string_view name);

 private:
  std::set<std::string, std::less<>> keywords_;
  std::map<std::string, glm::vec4, std::less<>> properties_;
  std::map<std::string, TextureBinding, std::less<>> textures_;
};

}  // namespace sky
