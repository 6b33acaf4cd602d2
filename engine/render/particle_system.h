#pragma once
// Simple billboard particles: while playing, emits `rate` particles a second (and a `burst` at
// each play) from the object's position into a cone of `spread` degrees around its forward axis;
// each lives `lifetime` seconds, falls by `gravity`, and fades from `start_color` to `end_color`.
// Particles live in world space and count game time, so a paused game freezes them.
// stop() ends the emission; particles already out live out their lives.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class Material;

class ParticleSystem : public Component {
public:
    bool play_on_awake = false;
    bool looping = true;
    float duration = 1;  // seconds of emission of one play when not looping
    float rate = 20;
    int burst = 0;
    float lifetime = 1;
    float speed = 1;
    float spread = 25;
    float size = 0.1f;
    float gravity = 0;
    Color start_color{1, 1, 1, 1};
    Color end_color{1, 1, 1, 0};
    int max_particles = 200;
    Material* material = nullptr;

    struct Particle {
        vec3 position;
        vec3 velocity;
        float age;
    };

    void play();
    void stop();
    bool is_playing() const { return playing_; }
    // Particles still out, whether or not the system is playing.
    const std::vector<Particle>& particles() const { return particles_; }
    Color color_at(const Particle& p) const;

    void prepare() override;
    void awake() override;
    void update() override;

private:
    void emit(int n);
    void keep_room_for_cloud();
    float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float pending_ = 0;  // fraction of a particle owed to the next frame
    std::uint32_t random_state_ = 0x9e3779b9u;
};

}  // namespace vid
