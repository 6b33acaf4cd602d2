#pragma once
// When a scene the game asked for cannot load, the player is not left on a dead screen: a panel
// over whatever is showing says which file could not be loaded, where and why, with a way back
// to the main menu and a way out. Its buttons are ordinary buttons, so the mouse on a desktop
// and a finger on a handheld both work them.
#include <string>

#include "engine/core/component.h"

namespace vid {

class Scene;
struct SceneRefusal;

class RefusalPanel : public Component {
public:
    // The scene "Main menu" loads; empty when the refused scene was that one (no way back).
    std::string home_scene;

    void update() override;
    void back_to_menu();
    void quit_game();
};

// Builds the panel into `scene` (the one that stays on screen).
void show_refusal_panel(Scene& scene, const SceneRefusal& refusal, const std::string& home_scene);

}  // namespace vid
