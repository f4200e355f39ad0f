/*
 * Reads the settings file over a set of default addresses and keeps the result for the run. Keys
 * are optional one by one, but a value of the wrong type discards the whole file.
 */
#include "game/services/web_links.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "game/content/game_content.hpp"

namespace sky {
namespace {

WebLinks read_links() {
  WebLinks links;
  const auto path = GameContent::default_asset_dir() / WebLinks::kFileName;
  const std::optional<std::string> text = read_text_file(path);
  if (!text) return links;
  std::string error;
  const std::optional<nlohmann::json> j = parse_json_text(*text, path.string(), error);
  if (!j) {
    Log::error(error + " (the web links keep their defaults)");
    return links;
  }
  for (auto [key, link] : {std::pair{"store_page", &links.store_page}, std::pair{"maker_page", &links.maker_page},
                           std::pair{"privacy_policy", &links.privacy_policy}}) {
    // A top-level value that is not an object contains no key, so it leaves the defaults
    // unreported.
    if (!j->contains(key)) continue;
    if (!j->at(key).is_string()) {
      Log::error(path.string() + ": \"" + key + "\" is not a text (the web links keep their defaults)");
      // A fresh object, since links may already hold earlier keys: a bad privacy_policy also drops
      // a good store_page.
      return WebLinks{};
    }
    *link = j->at(key).get<std::string>();
  }
  return links;
}

}  // namespace

const WebLinks& WebLinks::load() {
  static const WebLinks links = read_links();
  return links;
}

}  // namespace sky
