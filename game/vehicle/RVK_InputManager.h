#pragma once
// The one reader of the vehicle action map: every frame it reads Throttle, Brake, Steering and
// Handbrake into its `inputs`. The scene's manager is found, or made on an object of its own the
// first time something asks for it; the action map is made once for the whole game.
#include <memory>

#include "engine/core/component.h"
#include "game/vehicle/RVK_InputActions.h"
#include "game/vehicle/RVK_Inputs.h"

namespace vid {

class RVK_InputManager : public Component {
public:
    std::shared_ptr<RVK_Inputs> inputs;

    // The class-wide action map, made and enabled on first use.
    static RVK_InputActions& inputActions();
    // The scene's manager, made when the scene has none.
    static RVK_InputManager& Instance(Scene& scene);

    void awake() override;
    void update() override;
    // Reads the actions unless this frame's values are in already: a processor that asks before
    // the manager's own update sees this frame's input, not the last one's.
    void read_inputs();

private:
    long read_frame_ = -1;
};

}  // namespace vid
