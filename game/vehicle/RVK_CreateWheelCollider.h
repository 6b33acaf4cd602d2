#pragma once
// Assembles one wheel of a vehicle: under the vehicle's "Wheel Colliders" a child named after the
// wheel model, at the model's place, carrying an engine wheel collider sized to the model and an
// RVK_Wheel that drives the model. Null (and a log line) without a model.
#include "engine/core/game_object.h"

namespace vid {

class RVK_Wheel;

RVK_Wheel* RVK_CreateWheelCollider(GameObject& vehicle, GameObject* wheelModel);

}  // namespace vid
