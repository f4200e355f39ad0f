#pragma once
// The web addresses the game opens: its store page, the maker's page and the privacy policy.
// They are settings a publisher edits in assets/menu_links.json; the defaults lead nowhere
// harmful. A broken file is reported and leaves the defaults.
#include <string>

namespace sky {

struct WebLinks {
  std::string store_page = "https://example.org/skyrend";
  std::string maker_page = "https://example.org/skyrend/more-games";
  std::string privacy_policy = "https://example.org/skyrend/privacy";

  static constexpr const char* kFileName = "menu_links.json";
  // The links from the asset folder's file, over the defaults. The file is read the first time
  // they are asked for; every menu visit after that reuses them.
  static const WebLinks& load();
};

}  // namespace sky
