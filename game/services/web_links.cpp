#include "game/services/web_links.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/ui/toast.hpp"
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
  if (!j->is_object()) {
    Log::error(path.string() + ": the links are not an object of name and address (the web links keep their defaults)");
    return links;
  }
  for (auto [key, link] : {std::pair{"store_page", &links.store_page}, std::pair{"maker_page", &links.maker_page},
                           std::pair{"privacy_policy", &links.privacy_policy}}) {
    if (!j->contains(key)) continue;
    if (!j->at(key).is_string()) {
      Log::error(path.string() + ": \"" + key + "\" is not a text (the web links keep their defaults)");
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

void WebLinks::open(Behaviour& owner, const std::string& url, const std::string& what) {
  WebOpener* web = owner.world().services().web;
  AsyncHandle op = web ? web->open(url) : WebOpener::finished("no web opener");
  owner.start_routine(follow(&owner, std::move(op), url, what));
}

Routine WebLinks::follow(Behaviour* owner, AsyncHandle op, std::string url, std::string what) {
  const Time* clock = &owner->time();
  const double give_up = clock->real_time_since_startup() + kFollowSeconds;
  auto settled = [op, clock, give_up] { return op->done() || clock->real_time_since_startup() >= give_up; };
  co_await WaitUntil(settled);
  if (!op->failed()) co_return;
  Log::warn("could not open " + what + " (" + url + "): " + op->error());
  const bool refused = op->error() == "not a web address";
  Toast::post(owner->world(), "Could not open " + (what.empty() ? std::string("the link") : what),
              (refused ? "This is not a web address: " : "No browser answered. The address: ") + url, "cross");
}

}  // namespace sky
