#pragma once
// Game time: the frame step (scaled and unscaled), the fixed physics step and the time scale.
namespace vid {

struct Clock {
    static constexpr float fixed_delta_time = 0.02f;
    static constexpr float max_delta_time = 1.0f / 3.0f;  // a long stall is not replayed whole
    static constexpr float frame_cap = 1.0f / 60.0f;      // the loop never runs faster than 60 fps

    float time_scale = 1.0f;
    float delta_time = 0;           // scaled step of this frame
    float unscaled_delta_time = 0;  // real step of this frame
    double time = 0;                // scaled seconds since the game started
    double unscaled_time = 0;
    double fixed_time = 0;
    long frame_count = 0;
    bool in_fixed_step = false;  // delta_time reads the fixed step inside fixed_update

    double fixed_accumulator = 0;
};

}  // namespace vid
