/*
 * Each frame moves the stored frame time a tenth of the way toward the latest unscaled one and
 * writes its reciprocal as the label's text.
 */
#include "game/effects/br_sc_tampil_fps.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/ui/text.h"

namespace vid {
namespace {

// The shortest plain decimal that reads back as the same number: "60", "62.5", "599.99994".
std::string plain_decimal(float v) {
    // Room for any finite float in fixed notation, which needs at most about fifty characters.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

}  // namespace

void br_sc_tampil_fps::update() {
    deltaTime += (game_clock().unscaled_delta_time - deltaTime) * 0.1f;
    if (display_Text && deltaTime > 0) display_Text->text = "FPS:" + plain_decimal(1.0f / deltaTime);
}

VID_REGISTER(br_sc_tampil_fps) {
    FIELD(deltaTime);
    FIELD(display_Text);
}

}  // namespace vid
