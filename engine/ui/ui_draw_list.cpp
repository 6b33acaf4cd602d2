#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace vid {
namespace {

void visit_tree(const GameObject& object, const RectSpace& parent, ScreenRect clip, vec2 screen,
                const UiGraphicVisitor& visit) {
    if (!object.active_self()) return;
    const RectSpace space = child_rect_space(object, parent);
    const ScreenRect rect = space_screen_rect(space, screen);
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->is_active_and_enabled()) visit(*g, rect, clip, space);
    }
    // A scroll view's content shows only inside its viewport, also while the view is switched off
    // (a feed locked at its end still shows through its window only).
    if (const auto* view = object.get_component<ScrollView>()) {
        if (const RectLayout* viewport = view->clip_rect()) {
            bool found = false;
            clip = clip.intersect(object_screen_rect(viewport->game_object(), found));
        }
    }
    for (const GameObject* child : object.children()) visit_tree(*child, space, clip, screen, visit);
}

// Walked every frame (drawing and hit testing): the list keeps its buffer between calls, and a
// nested walk simply starts a buffer of its own.
thread_local std::vector<const Canvas*> kept_canvases;
constexpr std::size_t canvases_room = 16;  // more than a scene shows at once: one shown later does not grow it
}  // namespace

void keep_ui_walk_ready() {
    if (kept_canvases.capacity() < canvases_room) kept_canvases.reserve(canvases_room);
}

void for_each_ui_graphic(const Scene& scene, vec2 screen, const UiGraphicVisitor& visit) {
    std::vector<const Canvas*> canvases = std::exchange(kept_canvases, {});
    canvases.clear();
    canvases.reserve(canvases_room);
    // The scene's own list of canvases, in creation order, rather than a look at each of its
    // thousands of components.
    for (const Canvas* canvas : scene.components_of<Canvas>()) {
        // A canvas inside another is laid out as part of it.
        if (canvas->is_active_and_enabled() &&
            !(canvas->game_object().parent() && canvas->game_object().parent()->get_component_in_parent<Canvas>()))
            canvases.push_back(canvas);
    }
    // A handful of canvases: an insertion sort keeps equal orders as they are without the
    // temporary buffer std::stable_sort takes every call.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j]->sort_order < canvases[j - 1]->sort_order; --j)
            std::swap(canvases[j], canvases[j - 1]);
    const ScreenRect whole{vec2(0), screen};
    for (const Canvas* canvas : canvases) {
        bool found = false;
        const GameObject& root = canvas->game_object();
        const RectSpace space = resolve_rect_space(root, screen, found);
        const ScreenRect rect = space_screen_rect(space, screen);
        for (const auto& c : root.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->is_active_and_enabled()) visit(*g, rect, whole, space);
        }
        for (const GameObject* child : root.children()) visit_tree(*child, space, whole, screen, visit);
    }
    kept_canvases = std::move(canvases);
}

void build_ui_draw_list(const Scene& scene, vec2 screen, std::vector<UiDrawItem>& out) {
    // Items are refilled in place, so the sprite names keep their buffers from frame to frame.
    struct Fill {
        std::vector<UiDrawItem>& out;
        std::size_t used = 0;
        vec2 screen;
    } fill{out, 0, screen};
    for_each_ui_graphic(
        scene, screen,
        [&fill](const Graphic& g, const ScreenRect& rect, const ScreenRect& clip, const RectSpace& space) {
            const auto* image = dynamic_cast<const Image*>(&g);
            const auto* text = image ? nullptr : dynamic_cast<const Text*>(&g);
            if (!image && !text) return;
            if (fill.used == fill.out.size()) fill.out.emplace_back();
            UiDrawItem& item = fill.out[fill.used++];
            std::string sprite = std::move(item.sprite);
            item = UiDrawItem{};
            item.sprite = std::move(sprite);
            item.sprite.clear();
            item.graphic = &g;
            item.object = &g.game_object();
            item.rect = rect;
            item.clip = clip;
            Color color = g.color;
            if (const auto* button = g.get_component<Button>(); button && button->is_active_and_enabled()) {
                const Color t = button->tint();
                color = Color{color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
            }
            item.color = color;
            if (image) {
                item.kind = UiDrawItem::Kind::Image;
                item.sprite.assign(image->sprite_name());
                item.preserve_aspect = image->preserve_aspect;
            } else {
                item.kind = UiDrawItem::Kind::Text;
                item.text = &text->text;
                item.font_size =
                    float(text->font_size) * space.canvas->scale_factor(fill.screen) * std::abs(space.scale.y);
                item.alignment = text->alignment;
                item.wrap = text->wrap;
                item.bold = text->bold;
                item.line_spacing = text->line_spacing;
            }
        });
    out.resize(fill.used);
}

}  // namespace vid
