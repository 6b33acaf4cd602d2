#pragma once
// The game's scene names, written once: a misspelt name is a compile error, not a scene that
// silently never matches.
#include <string_view>

namespace vid::scene_names {

inline constexpr std::string_view splash = "splash_screen";
inline constexpr std::string_view menu_utama = "scene_menu_utama";
inline constexpr std::string_view dibully_di_awal = "scene_dibully_di_awal";
inline constexpr std::string_view ditabrak = "scene_ditabrak";
inline constexpr std::string_view game_rumah_vidiru = "scene_game_rumah_vidiru";
inline constexpr std::string_view game_rumah_vidiru_ke_2 = "scene_game_rumah_vidiru_ke_2";
inline constexpr std::string_view rumah_rizud = "scene_rumah_rizud";
inline constexpr std::string_view ketemu_gembel = "scene_ketemu_gembel";
inline constexpr std::string_view panti = "scene_panti";
inline constexpr std::string_view game_over_demo = "scene_game_over_demo";

}  // namespace vid::scene_names
