#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/gradient.h"
#include "engine/render/material_library.h"

namespace vid {

void ParticleSystem::awake() {
    if (play_on_awake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
    pending_ = 0;
    emit(burst);
}

void ParticleSystem::stop() { playing_ = false; }

Color ParticleSystem::color_at(const Particle& p) const {
    return lerp(start_color, end_color, lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f);
}

// Its own random source: particles must not change the game's random numbers.
float ParticleSystem::random01() {
    random_state_ ^= random_state_ << 13;
    random_state_ ^= random_state_ >> 17;
    random_state_ ^= random_state_ << 5;
    return float(random_state_ >> 8) / float(1u << 24);
}

void ParticleSystem::keep_room_for_cloud() {
    constexpr int reserved_at_most = 4096;
    const auto room = std::size_t(std::clamp(max_particles, 0, reserved_at_most));
    if (particles_.capacity() < room) particles_.reserve(room);
}

// At load: the first burst in the middle of the story (a splash, dust) allocates nothing.
void ParticleSystem::prepare() { keep_room_for_cloud(); }

void ParticleSystem::emit(int n) {
    const vec3 origin = transform().position();
    const quat facing = transform().rotation();
    const float cone = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    // Room for the whole cloud (made at load), so a playing system does not grow its list as it
    // fills (a huge limit set in a scene, or one raised later, gets room as it goes).
    if (n > 0) keep_room_for_cloud();
    for (int i = 0; i < n && int(particles_.size()) < max_particles; ++i) {
        // Uniform over the cone's cap: cos(theta) uniform between cos(cone) and 1.
        const float cos_t = 1 - random01() * (1 - std::cos(cone));
        const float sin_t = std::sqrt(std::max(0.0f, 1 - cos_t * cos_t));
        const float phi = random01() * 6.2831853f;
        const vec3 dir = facing * vec3(sin_t * std::cos(phi), sin_t * std::sin(phi), cos_t);
        particles_.push_back({origin, dir * speed, 0});
    }
}

void ParticleSystem::update() {
    const float dt = delta_time();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    pending_ += rate * dt;
    const int n = int(pending_);
    pending_ -= float(n);
    emit(n);
}

VID_REGISTER(ParticleSystem) {
    FIELD(play_on_awake);
    FIELD(looping);
    FIELD(duration);
    FIELD(rate);
    FIELD(burst);
    FIELD(lifetime);
    FIELD(speed);
    FIELD(spread);
    FIELD(size);
    FIELD(gravity);
    FIELD(start_color);
    FIELD(end_color);
    FIELD(max_particles);
    FIELD(material);
    OP(play);
    OP(stop);
}

}  // namespace vid
