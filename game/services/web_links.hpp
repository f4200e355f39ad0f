#pragma once
// The web addresses the game opens: its store page, the maker's page and the privacy policy.
// They are settings a publisher edits in assets/menu_links.json; the defaults lead nowhere
// harmful. A broken file is reported and leaves the defaults.
#include <string>

#include "engine/core/async_operation.hpp"
#include "engine/core/routine.hpp"

namespace sky {

class Behaviour;

struct WebLinks {
  std::string store_page = "https://example.org/skyrend";
  std::string maker_page = "https://example.org/skyrend/more-games";
  std::string privacy_policy = "https://example.org/skyrend/privacy";

  static constexpr const char* kFileName = "menu_links.json";
  // The links from the asset folder's file, over the defaults. The file is read the first time
  // they are asked for; every menu visit after that reuses them.
  static const WebLinks& load();

  // Opens `url` and follows the opener in a routine of `owner`: when the address could not be
  // opened (no opener, no browser, a refused address) the screen's notice names `what` ("the
  // privacy policy") and shows the address, so the player can type it elsewhere.
  static void open(Behaviour& owner, const std::string& url, const std::string& what);
  // Opened addresses that have not ended after this many real seconds count as opened: a
  // browser started by the opener may keep it waiting for as long as it runs.
  static constexpr double kFollowSeconds = 10;

 private:
  static Routine follow(Behaviour* owner, AsyncHandle op, std::string url, std::string what);
};

}  // namespace sky
