/*
 * Turns the environments' JSON into records, all or nothing: the first bad entry fills the error
 * text and no catalogue is returned. load_file fetches the text and hands it to parse, which takes
 * scene names and terrains from LevelCatalog and the sky, look and landmarks from the JSON.
 * Finished records are then looked up by scene name or by number.
 */
#include "game/content/environment_catalog.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "engine/core/text_file.hpp"
#include "game/content/environment_look_reader.hpp"
#include "game/content/level_catalog.hpp"
#include "game/content/meshes/game_mesh.hpp"

namespace sky {
namespace {

using nlohmann::json;

// A mesh not listed here counts as a land object, so a new kind of ship must be added or parse
// will refuse to place it on water.
bool floats(MeshHandle m) { return m == mesh(GameMesh::Warship) || m == mesh(GameMesh::PatrolBoat); }

std::string fail(const std::string& where, const std::string& field, const std::string& reason) {
  return where + ": field \"" + field + "\": " + reason;
}

}  // namespace

// Null for an unknown scene. The pointer leads into this catalogue's own list, so it must not
// outlive the catalogue.
const EnvironmentRecord* EnvironmentCatalog::find(const std::string& scene) const {
  for (const auto& e : environments_)
    if (e.scene == scene) return &e;
  return nullptr;
}

const EnvironmentRecord* EnvironmentCatalog::by_env_num(int envNum) const {
  for (const auto& e : environments_)
    if (e.envNum == envNum) return &e;
  return nullptr;
}

std::optional<EnvironmentCatalog> EnvironmentCatalog::load_file(const std::filesystem::path& file, std::string& error) {
  auto text = read_text_file(file);
  if (!text) {
    error = file.string() + ": cannot be opened";
    return std::nullopt;
  }
  return parse(*text, file.string(), error);
}

std::optional<EnvironmentCatalog> EnvironmentCatalog::parse(const std::string& text, const std::string& source,
                                                            std::string& error) {
  register_game_meshes();  // landmarks name their meshes
  auto parsed = parse_json_text(text, source, error);
  if (!parsed) return std::nullopt;
  const json& root = *parsed;
  if (!root.is_object()) {
    error = source + ": expected an object with one entry per environment scene";
    return std::nullopt;
  }
  EnvironmentCatalog cat;
  // The numbers drive the loop, not the keys in the file: each of the three scenes must be
  // present, other keys are ignored, and records are stored in envNum order whatever the file's
  // order.
  for (int envNum = 0; envNum < 3; ++envNum) {
    const std::string scene = LevelCatalog::environment_scene(envNum);
    const std::string where = source + ": environment \"" + scene + "\"";
    if (!root.contains(scene) || !root.at(scene).is_object()) {
      error = where + ": missing";
      return std::nullopt;
    }
    const json& e = root.at(scene);
    EnvironmentRecord rec;
    rec.scene = scene;
    rec.envNum = envNum;
    rec.terrain = LevelCatalog::environment_terrain(envNum);
    if (!e.contains("sky") || !e.at("sky").is_string()) {
      error = fail(where, "sky", "expected a text");
      return std::nullopt;
    }
    rec.sky = e.at("sky").get<std::string>();
    // Set before the look is read and outside its condition, so an environment without a "look"
    // still has its ground; the reader starts from these values and leaves this one alone.
    rec.look.ground = rec.terrain;
    if (e.contains("look") && !read_environment_look(e.at("look"), where, rec.look, error)) return std::nullopt;
    if (e.contains("landmarks")) {
      const json& list = e.at("landmarks");
      if (!list.is_array()) {
        error = fail(where, "landmarks", "expected a list");
        return std::nullopt;
      }
      for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = "landmarks[" + std::to_string(i) + "]";
        const json& l = list[i];
        if (!l.is_object() || !l.contains("mesh") || !l.at("mesh").is_string()) {
          error = fail(where, field + ".mesh", "expected a mesh name");
          return std::nullopt;
        }
        const MeshHandle named = MeshRegistry::find(l.at("mesh").get<std::string>());
        if (!named) {
          error = fail(where, field + ".mesh", "unknown mesh \"" + l.at("mesh").get<std::string>() + "\"");
          return std::nullopt;
        }
        const json* p = l.contains("position") ? &l.at("position") : nullptr;
        // Only x and z are accepted; the height is worked out below from the terrain or the sea,
        // so a landmark cannot be written floating or buried.
        if (!p || !p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number()) {
          error = fail(where, field + ".position", "expected [x, z]");
          return std::nullopt;
        }
        // Inside the ring of mountains, as for level placements; the terrain is only defined there.
        constexpr double kLimit = 2900;
        const auto px = json_number_in((*p)[0], -kLimit, kLimit), pz = json_number_in((*p)[1], -kLimit, kLimit);
        if (!px || !pz) {
          error = fail(where, field + ".position", "lies outside the map (|x| and |z| at most 2900)");
          return std::nullopt;
        }
        Landmark lm;
        lm.mesh = named;
        const float x = static_cast<float>(*px), z = static_cast<float>(*pz);
        const bool water = terrain_is_water(rec.terrain, x, z);
        // Mesh and place must agree: a ship on land (true against false) and a building on water
        // (false against true) both fail, and the kind of mesh picks the message.
        if (floats(lm.mesh) != water) {
          error = fail(where, field + ".position", floats(lm.mesh) ? "a ship must be placed on water" : "must be placed on land");
          return std::nullopt;
        }
        lm.position = {x, water ? kSeaLevel : terrain_height(rec.terrain, x, z), z};
        // Heading and scale are optional and keep the Landmark defaults of 0 and 1, but one that
        // is present with a bad value rejects the whole file.
        if (l.contains("heading")) {
          const auto heading = json_number_in(l.at("heading"), -360, 360);
          if (!heading) {
            error = fail(where, field + ".heading", "expected a number from -360 to 360");
            return std::nullopt;
          }
          lm.heading = static_cast<float>(*heading);
        }
        if (l.contains("scale")) {
          const auto scale = json_number_in(l.at("scale"), 0, 100);
          // Zero is the lower bound of the range above, so it needs its own test: 0.01 is
          // accepted, 0 is not.
          if (!scale || *scale <= 0) {
            error = fail(where, field + ".scale", "expected a number above 0 and at most 100");
            return std::nullopt;
          }
          lm.scale = static_cast<float>(*scale);
        }
        rec.landmarks.push_back(lm);
      }
    }
    // Reached only once the whole environment has passed its checks; a failure in a later one
    // still discards the records gathered so far, as the catalogue is local.
    cat.environments_.push_back(std::move(rec));
  }
  return cat;
}

}  // namespace sky
