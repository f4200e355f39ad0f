// A steering key held briefly banks the aircraft a little; held on, it still turns hard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/key_stick_ramp.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/content/meshes/aircraft_layout.hpp"
#include "game/aircraft/flight_model.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

// The largest bank over four seconds after holding the right key for `held` seconds.
float peak_bank(int aircraft, double held, float ramp = KeyStickRamp::kDefaultRampSeconds) {
  test::FlightWorld fw{false};
  GameObject& o = spawn_player_aircraft(fw.w, aircraft, nullptr);
  o.transform().set_position({0, 300, 0});
  fw.w.settle_new_objects();
  FlightModel* f = o.get<FlightModel>();
  KeyStickRamp keys(ramp);
  float peak = 0;
  const double dt = 1.0 / 60;
  for (double t = 0; t < 4; t += dt) {
    const glm::vec2 stick = keys.update({t < held ? 1.0f : 0.0f, 0}, static_cast<float>(dt));
    fw.w.input().set_axis("Mouse X", stick.x);
    fw.w.run_frame(dt);
    peak = std::max(peak, std::abs(f->bank_degrees()));
  }
  return peak;
}

// Measured with the default half-second ramp against keys that gave the full stick at once:
// a tap banks under 1 degree (3-5 before), half a second 6-12 degrees (11-21), and a key held
// for 1.5 s still reaches 75-100 % of the aircraft's largest bank.
TEST(KeySteering, ATapOrHalfASecondOnAKeyBanksGentlyOnEveryAircraftAndHoldingOnTurnsHard) {
  for (int aircraft = 0; aircraft < kPlayerAircraftCount; ++aircraft) {
    const float max_bank = AircraftRoster::current().player_aircraft(aircraft).flight.max_bank;
    EXPECT_LT(peak_bank(aircraft, 0.15), 0.5f * peak_bank(aircraft, 0.15, 0)) << "a tap nudges, aircraft " << aircraft;
    EXPECT_LT(peak_bank(aircraft, 0.5), 0.7f * peak_bank(aircraft, 0.5, 0)) << "aircraft " << aircraft;
    EXPECT_LT(peak_bank(aircraft, 0.5), 0.2f * max_bank) << "aircraft " << aircraft;
    EXPECT_GT(peak_bank(aircraft, 1.5), 0.7f * max_bank) << "aircraft " << aircraft;
  }
}

}  // namespace
}  // namespace sky
