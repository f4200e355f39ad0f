#include "game/services/web_links.hpp"

#include <nlohmann/json.hpp>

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
  try {
    const auto j = nlohmann::json::parse(*text);
    if (j.contains("store_page")) links.store_page = j.at("store_page").get<std::string>();
    if (j.contains("maker_page")) links.maker_page = j.at("maker_page").get<std::string>();
    if (j.contains("privacy_policy")) links.privacy_policy = j.at("privacy_policy").get<std::string>();
  } catch (const nlohmann::json::exception& e) {
    Log::error(path.string() + ": " + e.what() + " (the web links keep their defaults)");
    return WebLinks{};
  }
  return links;
}

}  // namespace

const WebLinks& WebLinks::load() {
  static const WebLinks links = read_links();
  return links;
}

}  // namespace sky
