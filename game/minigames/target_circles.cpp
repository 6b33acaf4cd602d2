#include "game/minigames/target_circles.h"

#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace vid {

namespace {

constexpr float target_radius = 2.56f;
const Color next_colour{1, 0.972549f, 0, 1};
const Color other_colour{0, 0, 0, 1};

}  // namespace

void colour_target(GameObject* circle, bool next) {
    if (!circle) return;
    if (auto* sprite = circle->get_component<SpriteRenderer>()) sprite->color = next ? next_colour : other_colour;
}

void remove_target_collider(GameObject* circle) {
    if (!circle) return;
    // Switched off at once, so a second pass in the same frame misses it too.
    for (const auto& c : circle->components())
        if (auto* collider = dynamic_cast<CircleCollider2D*>(c.get())) collider->set_enabled(false);
}

void renew_target_collider(GameObject* circle) {
    if (!circle || circle->destroyed()) return;
    remove_target_collider(circle);
    // The switched-off collider comes back as a new one would (the defaults and the game's radius,
    // and last in the order colliders were switched on), so a stitch in the middle of the chapter
    // does not make and destroy components. Any further circle collider on the hole goes.
    static const CircleCollider2D fresh;
    CircleCollider2D* kept = nullptr;
    for (const auto& c : circle->components())
        if (auto* collider = dynamic_cast<CircleCollider2D*>(c.get())) {
            if (kept)
                circle->scene().destroy(*collider);
            else
                kept = collider;
        }
    if (!kept) kept = circle->add_component<CircleCollider2D>();
    if (!kept) return;
    kept->offset = fresh.offset;
    kept->is_trigger = fresh.is_trigger;
    kept->radius = target_radius;
    kept->set_enabled(true);
}

void reset_targets(const std::vector<GameObject*>& targets) {
    for (GameObject* circle : targets) {
        renew_target_collider(circle);
        colour_target(circle, false);
    }
    if (!targets.empty()) colour_target(targets.front(), true);
}

}  // namespace vid
