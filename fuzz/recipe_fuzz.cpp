// Sound recipes: any JSON synthesises a clip or is refused with the bad field.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_recipe.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json recipe = nlohmann::json::parse(vid::fuzz::as_text(data, size), nullptr, false);
    if (recipe.is_discarded()) return 0;
    vid::AudioClip clip;
    std::string error, pointer;
    vid::synthesise_clip(recipe, clip, error, pointer);
    return 0;
}
