/*
 * Builds a tree of UI objects inside a scene that is still running, to show why another one did
 * not load, and carries out what its buttons ask. show_refusal_panel() puts a RefusalPanel on the
 * root, then adds the veil, the box, its texts and the buttons. Each button is bound to an
 * operation of that component by name, so the names passed to add_button must match those
 * registered with OP. While the panel lives, update() holds the pointer free.
 */
#include "engine/scene/refusal_panel.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"

namespace vid {
namespace {

RectLayout& place(GameObject& o, vec2 anchor, vec2 size, vec2 position) {
    auto* r = o.add_component<RectLayout>();
    r->set_anchors(anchor, anchor);
    r->size_delta = size;
    r->anchored_position = position;
    return *r;
}

Text& label(GameObject& o, const std::string& text, int size, TextAlignment alignment) {
    auto* t = o.add_component<Text>();
    t->text = text;
    t->font_size = size;
    t->alignment = alignment;
    // The caption covers its button, so it must not take the pointer itself.
    t->raycast_target = false;
    return *t;
}

void add_button(Scene& scene, GameObject& parent, const std::string& name, const std::string& caption, float x,
                RefusalPanel& panel, const char* operation) {
    GameObject& o = scene.create_object(name, &parent);
    place(o, vec2(0.5f, 0), vec2(440, 96), vec2(x, 90));
    o.add_component<Image>()->color = Color{0.32f, 0.08f, 0.08f, 1};
    auto* b = o.add_component<Button>();
    // The binding is given the panel's address. The panel sits on the root above the button, and
    // destroying the root takes both.
    b->on_click.bindings.push_back({&panel, panel.type().find_op(operation), false, {}});
    GameObject& text = scene.create_object("Label", &o);
    text.add_component<RectLayout>()->stretch_full();
    label(text, caption, 40, TextAlignment::MiddleCenter).color = Color{1, 1, 1, 1};
}

}  // namespace

void RefusalPanel::update() {
    // Whatever was playing may have locked the pointer for first-person play: the panel needs it.
    if (!on_desktop()) return;
    // Set again on each update, because the scene underneath goes on running and may change it
    // back.
    input().pointer_visible = true;
    input().pointer_lock = PointerLock::Confined;
}

void RefusalPanel::back_to_menu() {
    if (!home_scene.empty()) scenes().load(home_scene);
}

void RefusalPanel::quit_game() { engine().request_quit(); }

VID_REGISTER(RefusalPanel) {
    FIELD(home_scene);
    OP(back_to_menu);
    OP(quit_game);
}

void show_refusal_panel(Scene& scene, const SceneRefusal& refusal, const std::string& home_scene) {
    const std::string words = "Scene \"" + refusal.scene + "\"\n" + refusal.error;
    // One panel at a time: a second refusal replaces the first one's words.
    if (GameObject* shown = scene.find("Refusal_panel/Box/Refusal_detail")) {
        // The path above repeats the names given to the root, the box and the detail text below.
        // If one were renamed here alone, a second panel would be built over the first.
        with(shown->get_component<Text>(), [&](Text& t) { t.text = words; });
        return;
    }

    GameObject& root = scene.create_object("Refusal_panel");
    root.add_component<Canvas>()->sort_order = 1 << 20;  // over every canvas a scene may have
    auto* panel = root.add_component<RefusalPanel>();
    // If the refused scene is the home scene itself, this stays empty and the panel offers just
    // Quit.
    panel->home_scene = refusal.scene == home_scene ? std::string() : home_scene;

    // A dark veil that also keeps the pointer off whatever lies beneath.
    GameObject& veil = scene.create_object("Veil", &root);
    veil.add_component<RectLayout>()->stretch_full();
    veil.add_component<Image>()->color = Color{0, 0, 0, 0.88f};

    GameObject& box = scene.create_object("Box", &root);
    place(box, vec2(0.5f), vec2(1500, 700), vec2(0));
    box.add_component<Image>()->color = Color{0.1f, 0.09f, 0.09f, 1};

    GameObject& title = scene.create_object("Refusal_title", &box);
    place(title, vec2(0.5f, 1), vec2(1400, 100), vec2(0, -70));
    Text& t = label(title, "This part of the game could not be loaded", 48, TextAlignment::MiddleCenter);
    t.bold = true;
    t.color = Color{0.9f, 0.25f, 0.2f, 1};

    GameObject& detail = scene.create_object("Refusal_detail", &box);
    place(detail, vec2(0.5f), vec2(1380, 330), vec2(0, 20));
    label(detail, words, 30, TextAlignment::UpperLeft).color = Color{0.92f, 0.9f, 0.86f, 1};

    // Two buttons 440 wide, placed at -250 and 250, leave a gap of 60 between them; a lone one
    // goes in the middle.
    if (!panel->home_scene.empty()) {
        add_button(scene, box, "Button_refusal_menu", "Main menu", -250, *panel, "back_to_menu");
        add_button(scene, box, "Button_refusal_quit", "Quit", 250, *panel, "quit_game");
    } else {
        add_button(scene, box, "Button_refusal_quit", "Quit", 0, *panel, "quit_game");
    }
}

}  // namespace vid
