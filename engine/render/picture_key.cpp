/*
 * Reduces what decides a frame's picture to one 64-bit number, so that pictures can be compared
 * without drawing them. picture_key feeds the size, the world and the UI through a single running
 * hash; each value stirs the state left by the ones before, so order counts. The world's items,
 * lights, bands and effects go in after their number, which keeps neighbouring lists from running
 * together. Anything new that changes the drawing must be added here too.
 */
#include "engine/render/picture_key.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/render/material.h"
#include "engine/render/render_list.h"
#include "engine/ui/ui_draw_list.h"

namespace vid {
namespace {

// FNV-1a over the values as they are stored: a float's bits, so -0 and 0 count as different
// (a needless redraw at worst, never a missed one).
class Fingerprint {
public:
    std::uint64_t value() const { return h_; }
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xff;
            h_ *= 0x100000001b3ull;
        }
    }
    void add(bool v) { add(std::uint64_t(v ? 1 : 0)); }
    void add(int v) { add(std::uint64_t(std::uint32_t(v))); }
    void add(float v) { add(std::uint64_t(std::bit_cast<std::uint32_t>(v))); }
    void add(vec2 v) { add(v.x), add(v.y); }
    void add(vec3 v) { add(v.x), add(v.y), add(v.z); }
    void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(const mat4& m) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) add(m[c][r]);
    }
    void add(const std::string& s) {
        // The length goes first so that "ab", "c" and "a", "bc" give different input.
        add(std::uint64_t(s.size()));
        for (unsigned char ch : s) {
            h_ ^= ch;
            h_ *= 0x100000001b3ull;
        }
    }
    // No string has this length, so a null pointer differs from an empty string.
    void add(const std::string* s) { s ? add(*s) : add(std::uint64_t(~0ull)); }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

void add_items(Fingerprint& f, const std::vector<DrawItem>& items, float time) {
    f.add(std::uint64_t(items.size()));
    for (const DrawItem& item : items) {
        f.add(item.model);
        f.add(int(item.shape));
        f.add(item.color);
        f.add(item.texture);
        f.add(item.lit);
        const bool eye = item.material->shader == "eye";
        f.add(eye);
        // The lid's position goes in, not the time, so open eyes leave the key unchanged between
        // blinks.
        if (eye) f.add(eyelid_at(*item.material, time));
    }
}

void add_light(Fingerprint& f, const LightItem& l) {
    f.add(l.position), f.add(l.direction), f.add(l.color), f.add(l.range);
}

void add_world(Fingerprint& f, const FrameView& v, float time) {
    f.add(v.camera != nullptr);
    // Without a camera the rest of the view is ignored, so leftover lights or items cannot change
    // the key.
    if (!v.camera) return;
    f.add(v.view), f.add(v.projection), f.add(v.eye), f.add(v.background), f.add(v.ambient);
    f.add(v.fog), f.add(v.fog_color), f.add(v.fog_density);
    f.add(v.has_sun);
    if (v.has_sun) add_light(f, v.sun);
    f.add(std::uint64_t(v.point_lights.size()));
    for (const LightItem& l : v.point_lights) add_light(f, l);
    add_items(f, v.opaque, time);
    add_items(f, v.transparent, time);
    f.add(std::uint64_t(v.band_vertices.size()));
    for (const BandVertex& b : v.band_vertices) f.add(b.position), f.add(b.color), f.add(b.uv);
    f.add(std::uint64_t(v.bands.size()));
    for (const BandBatch& b : v.bands) {
        f.add(std::uint64_t(b.first)), f.add(std::uint64_t(b.count)), f.add(b.round), f.add(b.material->texture);
    }
    f.add(std::uint64_t(v.effects.size()));
    for (const Material* m : v.effects) {
        f.add(m != nullptr);
        if (!m) continue;
        f.add(m->shader);
        // The maps are sorted by name, so the order in which parameters were set makes no
        // difference.
        for (const auto& [name, value] : m->floats()) f.add(name), f.add(value);
        for (const auto& [name, value] : m->ints()) f.add(name), f.add(value);
        // The colour shift wanders with the clock: a picture with it on is never the same twice.
        if (m->shader == "rgb_shift") f.add(time);
    }
}

void add_ui(Fingerprint& f, const std::vector<UiDrawItem>& items) {
    for (const UiDrawItem& item : items) {
        if (item.color.a <= 0) continue;  // not painted
        f.add(int(item.kind));
        f.add(item.rect.min), f.add(item.rect.max), f.add(item.clip.min), f.add(item.clip.max);
        f.add(item.color);
        if (item.kind == UiDrawItem::Kind::Image) {
            f.add(item.sprite), f.add(item.preserve_aspect);
        } else {
            f.add(item.text);
            f.add(item.font_size), f.add(int(item.alignment)), f.add(item.wrap), f.add(item.bold);
            f.add(item.line_spacing);
        }
    }
}

}  // namespace

float eyelid_at(const Material& eye, float time) {
    // One cycle lasts 3 / _BlinkSpeed seconds, and the lid moves in its last tenth. At speed 1 it
    // is open until 2.7 s, and at 2.85 s the phase is 0.95, the sine is 1 and the lid closes by
    // the full _BlinkAmount. An unset speed reads 0 and keeps the eye open.
    const float phase = std::fmod(std::max(0.0f, time * eye.get_float("_BlinkSpeed") / 3.0f), 1.0f);
    if (phase < 0.9f) return 0;
    return std::clamp(eye.get_float("_BlinkAmount"), 0.0f, 1.0f) * std::sin((phase - 0.9f) / 0.1f * 3.14159265f);
}

std::uint64_t picture_key(const FrameView& world, const std::vector<UiDrawItem>& ui, ivec2 size, float time) {
    Fingerprint f;
    f.add(size.x), f.add(size.y);
    // Time reaches the key only through blinking eyes and rgb_shift, so a still scene gives the
    // same key at any moment.
    add_world(f, world, time);
    add_ui(f, ui);
    return f.value();
}

}  // namespace vid
