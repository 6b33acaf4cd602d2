#pragma once
// Sounds made from a short recipe instead of a recording (content/audio/NAME.json, or a recipe in
// place of a clip name in a scene). The kinds:
//   click    a short bright tick (buttons, the dialog typewriter)
//   bell     struck metal: a few inharmonic partials dying away (the door bell)
//   drone    a low, slowly beating hum that loops cleanly (music beds, dread)
//   stinger  a sudden dissonant chord that decays (shocks)
//   noise    a burst of noise (hits, footsteps, static)
//   sweep    a rough, wavering pitch glide (screams, sirens)
//   tone     a plain sine (beeps, placeholders)
// Fields: "kind"; "duration" (s); "frequency" and, for sweeps, "frequency_end" (Hz); "volume"
// (0..1); "decay" (s, how fast it fades); "seed" (noise pattern); "repeat" and "interval" (s) lay
// the sound several times in a row (steps, knocks, laughs).
#include <string>

#include <nlohmann/json.hpp>

namespace vid {

class AudioClip;

// Fills `out` from the recipe; false with "field: what is wrong" (`field_pointer` names the JSON
// pointer of the bad value, so callers can give its line).
bool synthesise_clip(const nlohmann::json& recipe, AudioClip& out, std::string& error, std::string& field_pointer);
// The same check, but the samples are made when the clip is first played (AudioClip::make_later).
bool prepare_recipe_clip(const nlohmann::json& recipe, AudioClip& out, std::string& error, std::string& field_pointer);

}  // namespace vid
