#pragma once
// The player's aircraft in hangar order and the enemy aircraft, as a designer edits them in
// assets/aircraft.json: flight limits, speeds, hit points, weapons and hangar prices.
#include <optional>
#include <string>
#include <vector>

namespace sky {

struct GunStats {
  int damage = 10;
  float fire_rate = 0.08f;  // seconds between shots
  int magazine = 50;
  int reserve = 500;
  float reload_time = 1.5f;
  float projectile_speed = 600;
  float spread_deg = 0.6f;
  float range = 800;  // metres a round flies before it is gone
};

struct MissileStats {
  int damage = 60;
  float fire_rate = 0.6f;
  int magazine = 2;
  int reserve = 20;
  float reload_time = 3;
  float projectile_speed = 180;
  float turn_rate_deg = 90;    // homing turn rate
  float blast_radius = 12;
  float lock_distance = 900;
  float lock_angle_deg = 25;   // half-angle of the lock-on cone
  float time_to_lock = 1.0f;
};

struct FlightStats {
  float roll_limit = 1, pitch_limit = 1;  // largest stick command per axis
  float roll_speed = 90, pitch_speed = 45;  // degrees per second at full command
  float yaw_speed = 40;                     // yaw-rate factor
  float bank_turn_rate = 45;                // heading degrees per second at 90 degrees of bank
  float max_bank = 70, max_pitch = 55;      // attitude limits, degrees
  float forward_speed = 40;                 // starting forward speed, metres per second
  float min_altitude = 8, max_altitude = 650;  // floor above ground or sea, ceiling
};

struct AircraftStats {
  std::string id;    // "viper", ...
  std::string name;  // shown in the hangar
  bool helicopter = true;
  int price = 0;     // coins in the hangar; 0 = owned from the start
  int hit_points = 300;
  FlightStats flight;
  GunStats gun;
  MissileStats missiles;
  bool has_missiles = true;
};

class AircraftRoster {
 public:
  std::vector<AircraftStats> player;  // hangar order: 0-5 helicopters, 6-7 jets
  AircraftStats enemy_helicopter;
  AircraftStats enemy_jet;

  // Parses the roster text; on failure returns nothing and names the field and the reason.
  static std::optional<AircraftRoster> parse(const std::string& json_text, const std::string& source, std::string& error);
  static std::optional<AircraftRoster> load(const std::string& path, std::string& error);
  // Built-in values used when the file cannot be read (logged), so a game never lacks aircraft.
  static AircraftRoster built_in();

  // The roster the factory uses: assets/aircraft.json, loaded on first use (a bad file is
  // logged once and the built-in roster used). The app checks the file at start-up with load().
  static const AircraftRoster& current();
  static void set_current(AircraftRoster roster);

  // Stats of hangar index `index`; out of range gives aircraft 0.
  const AircraftStats& player_aircraft(int index) const;
};

}  // namespace sky
