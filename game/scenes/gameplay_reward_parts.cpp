/*
 * Wires the rewards into the gameplay canvas in two independent parts. The claim button gets a
 * chain of calls running from the reward kind through the advert to the dispatcher, built as far
 * as the GameManager's claim button and result panel exist. The shop is a hidden panel with a row
 * per kind of goods; a buy button passes its price to the row's DeductionMoney, and a shared
 * refresh closure then rereads the stored coins and counts into the labels.
 */
#include "game/scenes/gameplay_reward_parts.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/ui_panel.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/deduction_money.hpp"
#include "game/rewards/id_setter.hpp"
#include "game/rewards/reward_manager.hpp"
#include "game/rewards/rewared_ads_events.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {
namespace {

// One shop row. The amounts feed the button captions alone: a purchase hands DeductCoin a price
// and no amount, so a change here must agree with what DeductionMoney grants.
struct Goods {
  const char* name;
  const char* caption;
  const char* icon;
  // A pointer to member, so the table can name which of DeductionMoney's switches the row turns
  // on.
  bool DeductionMoney::*flag;
  IntKey key;
  int amounts[3];  // what 1000, 2000 and 4000 coins buy
};

void build_ammo_shop(UiBuilder& ui, GameObject& canvas, GameObject& pause_box) {
  GameObject& panel = ui.panel("AmmoShop", &canvas, kDim).game_object();
  panel.add<UiPanel>();
  GameObject& box = ui.node("AmmoShopBox", &panel, {0.5f, 0.5f}, {0, 0}, {780, 500});
  box.add<Image>().color = kPanelSolid;
  ui.label("AmmoShopTitle", &box, {0.5f, 0}, {0, 44}, {600, 56}, "AMMO SHOP", 42).bold = true;
  Text& balance = ui.label("AmmoShopCoins", &box, {1, 0}, {-140, 44}, {160, 40}, "", 28, TextAlign::Right);
  ui.image("AmmoShopCoinIcon", &box, {1, 0}, {-36, 44}, {34, 34}, "coin", kGold);

  const Goods goods[] = {{"Diamonds", "DIAMONDS", "diamond", &DeductionMoney::isDiamond, keys::diamond, {1, 2, 5}},
                         {"Bullets", "BULLETS", "bullet_icon", &DeductionMoney::isBullets, keys::Bullets, {500, 1000, 1500}},
                         {"Missiles", "MISSILES", "missile_icon", &DeductionMoney::isMissiles, keys::Missiles, {1, 2, 3}}};
  const int prices[3] = {1000, 2000, 4000};
  // Pairs each row's count label with the key it shows, for the refresh below.
  std::vector<std::pair<Ref<Text>, IntKey>> counts;
  for (int r = 0; r < 3; ++r) {
    const Goods& g = goods[r];
    const std::string n = std::string("Ammo") + g.name;
    GameObject& row = ui.node(n, &box, {0.5f, 0}, {0, 150 + r * 100.0f}, {720, 86});
    row.add<Image>().color = {0.1f, 0.17f, 0.3f, 1};
    auto& shop = row.add<DeductionMoney>();
    // Sets the one flag this row's table entry points to, so the diamonds row sets isDiamond and
    // leaves the other flags as they were.
    shop.*g.flag = true;
    ui.image(n + "Icon", &row, {0, 0.5f}, {44, 0}, {46, 46}, g.icon, kGold);
    ui.label(n + "Caption", &row, {0, 0.5f}, {140, -14}, {150, 30}, g.caption, 22).bold = true;
    Text& have = ui.label(n + "Count", &row, {0, 0.5f}, {140, 16}, {150, 28}, "", 20);
    have.color = {1, 1, 1, 0.7f};
    counts.emplace_back(&have, g.key);
    // Buttons are placed from the row's right edge: -350, -210 and -70, which at 128 wide leaves
    // gaps of 12.
    for (int p = 0; p < 3; ++p) {
      Button& buy = ui.button(n + "Buy" + std::to_string(prices[p]), &row, {1, 0.5f}, {-350 + p * 140.0f, 0}, {128, 66}, "",
                              nullptr, "", kGreen);
      ui.label(n + "Amount", &buy.game_object(), {0.5f, 0}, {0, 20}, {124, 28}, "+" + std::to_string(g.amounts[p]), 22).bold = true;
      ui.label(n + "Price", &buy.game_object(), {0.5f, 1}, {8, -18}, {124, 24}, std::to_string(prices[p]), 18);
      ui.image(n + "PriceCoin", &buy.game_object(), {0.5f, 1}, {-34, -18}, {18, 18}, "coin", kGold).raycast_target = false;
      Ref<DeductionMoney> ref(&shop);
      // A copy for the listener, since the prices array is gone by the time a button is pressed.
      const int price = prices[p];
      buy.add_listener([ref, price] {
        if (ref) ref->DeductCoin(price);
      });
    }
  }
  // Counts and balance follow every purchase and every opening.
  World* w = &panel.world();
  Ref<Text> coins(&balance);
  // Captures the labels and keys by value, so it must be made after the loop has filled the list.
  // The labels start empty and get their first text when the shop is opened.
  auto refresh = [w, coins, counts] {
    if (coins) coins->text = std::to_string(keys::score.get(w->store()));
    for (const auto& [text, key] : counts)
      if (text) text->text = "You have " + std::to_string(key.get(w->store()));
  };
  // Walks the rows' children and picks out the buy buttons; icons and captions have no Button and
  // are passed over. This comes after the DeductCoin listeners were added, because the refresh has
  // to read the store once the purchase is done.
  for (GameObject* row : box.children())
    for (GameObject* c : row->children())
      if (Button* b = c->get<Button>()) b->add_listener(refresh);
  GameObject* p = &panel;
  Button& close = ui.button("AmmoShopClose", &box, {0.5f, 1}, {0, -46}, {220, 60}, "BACK", nullptr, "", kButton);
  close.add_listener([p] { p->set_active(false); });
  close.game_object().add<KeyShortcut>("back");  // Esc: back to the pause buttons
  ui.button("AmmoShopOpen", &pause_box, {0.5f, 0}, {95, 428}, {150, 64}, "SHOP", nullptr, "", kButton)
      .add_listener([p, refresh] {
        p->set_active(true);
        refresh();
      });
  panel.set_active(false);
}

}  // namespace

void add_gameplay_reward_parts(UiBuilder& ui, GameObject& canvas, GameManager& gm, GameObject& pause_box) {
  // The level-end bonus: the claim button asks for kind 1 and an advert; the result panel listens
  // while it is shown, and the dispatcher pays the bonus and moves on to the next level.
  auto& dispatcher = canvas.add<RewardManager>();
  dispatcher.gameManger = &gm;
  // Without a claim button the bonus is left out, but the shop is still built.
  if (gm.claim) {
    dispatcher.Xbutton = &gm.claim->game_object();
    auto& id = gm.claim->game_object().add<IdSetter>();
    id.ID = reward_kind::kLevelBonus;
    // Added ahead of the advert call below, so that the reward kind is set before the advert is
    // asked for.
    gm.claim->add_call(&id, "GetId");
    if (gm.pnLevelComplete) {
      auto& events = gm.pnLevelComplete->add<RewaredAdsEvents>();
      // The events component sits on the result panel and links the two ends: the claim button
      // calls it to show the advert, and it calls the dispatcher.
      events.add_call(&dispatcher, "OnEndRewardedAds");
      gm.claim->add_call(&events, "ShowRewaredAd");
    }
  }
  build_ammo_shop(ui, canvas, pause_box);
}

}  // namespace sky
