/*
 * Builds a wheel object under a shared holder, measures the model to size its collider, and links
 * collider and model through an RVK_Wheel. The measuring and placing happen while the vehicle is
 * temporarily unrotated, and its rotation is put back at the end. A return added between those two
 * points would leave the vehicle turned.
 */
#include "game/vehicle/RVK_CreateWheelCollider.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/vehicle/RVK_GetBounds.h"
#include "game/vehicle/RVK_Wheel.h"

namespace vid {

namespace {

void collect_renderers(GameObject& o, std::vector<MeshRenderer*>& out) {
    if (auto* r = o.get_component<MeshRenderer>()) out.push_back(r);
    for (GameObject* child : o.children()) collect_renderers(*child, out);
}

// The tyre is the model's part that is largest along the vehicle's length.
float wheel_radius(GameObject& model) {
    std::vector<MeshRenderer*> renderers;
    collect_renderers(model, renderers);
    // Starts empty so that the first part is taken whatever its size. A model without renderers
    // leaves it empty and gives a radius of 0.
    RVK_Bounds tyre;
    for (MeshRenderer* r : renderers) {
        const RVK_Bounds b = RVK_GetBounds::renderer_bounds(*r);
        if (tyre.empty || b.extents().z > tyre.extents().z) tyre = b;
    }
    return tyre.empty ? 0.0f : tyre.extents().y;
}

WheelFrictionCurve grippy() { return WheelFrictionCurve{0.3f, 1, 1, 1, 1.5f}; }

}  // namespace

RVK_Wheel* RVK_CreateWheelCollider(GameObject& vehicle, GameObject* wheelModel) {
    if (!wheelModel) {
        log("RVK_CreateWheelCollider: no wheel model given for ", vehicle.name, "; no wheel made");
        return nullptr;
    }
    Scene& scene = vehicle.scene();
    const quat rotation = vehicle.transform.rotation();
    // wheel_radius compares parts by z and takes the radius from y; these match the vehicle's
    // length and height only while it is unrotated.
    vehicle.transform.set_rotation(quat(1, 0, 0, 0));

    GameObject* holder = nullptr;
    // A holder from an earlier call is reused, so the wheels of one vehicle share a parent.
    for (GameObject* child : vehicle.children())
        if (child->name == "Wheel Colliders") holder = child;
    if (!holder) holder = &scene.create_object("Wheel Colliders", &vehicle);
    holder->transform.local_position = vec3(0);
    holder->transform.local_rotation = quat(1, 0, 0, 0);
    holder->transform.local_scale = vec3(1);

    GameObject& wheel = scene.create_object(wheelModel->name, holder);
    wheel.transform.set_position(wheelModel->transform.position());
    wheel.transform.set_rotation(vehicle.transform.rotation());
    wheel.transform.local_scale = vec3(1);

    const float scale_y = vehicle.transform.local_scale.y;
    auto* collider = wheel.add_component<WheelCollider>();
    // Divided by the vehicle's vertical scale: a measured 0.7 on a vehicle scaled by 2 is stored
    // as 0.35. A scale of 0 divides by 1 instead.
    collider->radius = wheel_radius(*wheelModel) / (scale_y != 0 ? scale_y : 1.0f);
    collider->suspension_spring = JointSpring{35000, 1500, 0.5f};
    collider->suspension_distance = 0.2f;
    collider->force_app_point_distance = 0.1f;
    collider->mass = 40;
    collider->wheel_damping_rate = 1;
    collider->forward_friction = grippy();
    collider->sideways_friction = grippy();

    auto* rvk = wheel.add_component<RVK_Wheel>();
    rvk->wheelCollider = collider;
    rvk->wheelModel = wheelModel;

    vehicle.transform.set_rotation(rotation);
    return rvk;
}

}  // namespace vid
