/*
 * Lets components be found, read, changed and called by name, with values passed as JSON. The
 * registry holds one TypeInfo per name; lookups walk from a type through its bases, and the field
 * or operation found carries the functions that do the work. Those functions decode values through
 * the FieldCodec bodies further down, where object references go through the resolver. UI events
 * call operations in the same way from stored bindings. Failed access by name comes back as false
 * with a message.
 */
#include "engine/core/reflection.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace vid {

// --- registry ---

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, so registrations run by static initialisers in other files find it ready
    // whatever their order.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::add(std::string name) {
    if (auto it = by_name_.find(name); it != by_name_.end()) return *it->second;
    // Each entry has its own allocation: by_name_ and registered_type keep its address, which must
    // survive the growth of types_.
    types_.push_back(std::make_unique<TypeInfo>());
    types_.back()->name = name;
    by_name_.emplace(std::move(name), types_.back().get());
    return *types_.back();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const FieldInfo* TypeInfo::find_field(std::string_view field) const {
    // The type's own fields come first, so one hides a base field of the same name. base points at
    // the base's registered_type variable, read only now; if that base is not registered it is
    // null and the walk ends.
    for (const TypeInfo* t = this; t; t = t->base ? *t->base : nullptr)
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::find_op(std::string_view op) const {
    for (const TypeInfo* t = this; t; t = t->base ? *t->base : nullptr)
        for (auto& o : t->ops)
            if (o.name == op) return &o;
    return nullptr;
}

bool TypeInfo::is_a(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base ? *t->base : nullptr)
        if (t == &other) return true;
    return false;
}

// --- by-name access ---

bool call_operation(Component& target, std::string_view op, std::span<const Json> args, std::string& error) {
    const OpInfo* info = target.type().find_op(op);
    if (!info) {
        error = target.type().name + " has no operation " + std::string(op);
        return false;
    }
    return info->call(target, args, SceneResolver(target.scene()), error);
}

bool set_field(Component& target, std::string_view field, const Json& value, std::string& error) {
    const FieldInfo* info = target.type().find_field(field);
    if (!info) {
        error = target.type().name + " has no field " + std::string(field);
        return false;
    }
    return info->set(target, value, SceneResolver(target.scene()), error);
}

bool get_field(const Component& target, std::string_view field, Json& value, std::string& error) {
    const FieldInfo* info = target.type().find_field(field);
    if (!info) {
        error = target.type().name + " has no field " + std::string(field);
        return false;
    }
    value = info->get(target);
    return true;
}

GameObject* SceneResolver::find_object(std::string_view ref, std::string& error) const {
    // A bare name must be unique, or the reference would pick one of several objects unnoticed; a
    // path with a slash skips this test.
    if (ref.find('/') == std::string_view::npos && scene_.names_more_than_one(ref)) {
        error = "'" + std::string(ref) + "' names more than one object; use its path";
        return nullptr;
    }
    GameObject* o = scene_.find(ref);
    if (!o) error = "no object '" + std::string(ref) + "'";
    return o;
}

namespace {
// The list for a press's calls, kept from press to press (buttons are pressed again and again).
thread_local std::vector<EventBinding> spare_event_calls;
constexpr std::size_t event_calls_room = 8;  // more than a widget has: the first press of a new one
}  // namespace

// The list is per thread, so this helps only when run on the thread that will invoke the events.
void Event::keep_calls_ready() {
    if (spare_event_calls.capacity() < event_calls_room) spare_event_calls.reserve(event_calls_room);
}

// A null value means that the event has none to pass on.
void Event::invoke() const { invoke(Json()); }

void Event::invoke(const Json& value) const {
    // Copy: a handler may reload or rebuild what owns this event. The copy goes into the kept list;
    // a call inside a call finds it taken and gets a list of its own.
    std::vector<EventBinding> calls = std::move(spare_event_calls);
    if (calls.capacity() < event_calls_room) calls.reserve(event_calls_room);
    calls.assign(bindings.begin(), bindings.end());
    for (const auto& b : calls) {
        if (!b.target || !b.op) continue;
        std::string error;
        bool ok;
        // A fixed argument wins over the event's value. With a slider at 0.5 and no fixed
        // argument, an operation with one parameter gets 0.5 and one with none is called bare; one
        // with two parameters is also called with none and fails on the count.
        if (b.has_argument && b.argument) {
            ok = b.op->call(*b.target, std::span<const Json>(b.argument.get(), 1), SceneResolver(b.target->scene()),
                            error);
        } else if (b.op->params.size() == 1 && !value.is_null()) {
            ok = b.op->call(*b.target, std::span<const Json>(&value, 1), SceneResolver(b.target->scene()), error);
        } else {
            ok = b.op->call(*b.target, {}, SceneResolver(b.target->scene()), error);
        }
        // A failed call is logged and the remaining ones still run.
        if (!ok) log("event call ", b.target->type().name, ".", b.op->name, " failed: ", error);
    }
    // clear keeps the capacity, so the list handed back serves the next press without a new
    // allocation, as long as the bindings fit.
    calls.clear();
    spare_event_calls = std::move(calls);
}

// --- codecs ---

bool FieldCodec<bool>::decode(const Json& j, bool& out, const RefResolver&, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

// Leaves out alone on failure. 3000000000 is stopped by the unsigned test and -3000000000 by the
// range test below it; 5.0 is stored as a real number and refused too.
bool json_int(const Json& j, int& out) {
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Whole numbers past the signed 64-bit range arrive unsigned: read as signed, they would wrap.
    if (j.is_number_unsigned() ? j.get<unsigned long long>() > (unsigned long long)hi : !j.is_number_integer())
        return false;
    const long long v = j.get<long long>();
    if (v < lo || v > hi) return false;
    out = int(v);
    return true;
}

bool FieldCodec<int>::decode(const Json& j, int& out, const RefResolver&, std::string& error) {
    if (json_int(j, out)) return true;
    error = "expected an integer";
    return false;
}

// Shared by the float and double codecs: 1e39 is refused for a float, whose largest value is about
// 3.4e38, and accepted for a double.
template <class F>
static bool decode_real(const Json& j, F& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    const double v = j.get<double>();
    // Past the largest float the conversion is undefined; it would not be a position anyway.
    if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<F>::max())) {
        error = "expected a finite number";
        return false;
    }
    out = F(v);
    return true;
}

bool json_float(const Json& j, float& out) {
    std::string ignored;
    return decode_real(j, out, ignored);
}

bool FieldCodec<float>::decode(const Json& j, float& out, const RefResolver&, std::string& error) {
    return decode_real(j, out, error);
}

bool FieldCodec<double>::decode(const Json& j, double& out, const RefResolver&, std::string& error) {
    return decode_real(j, out, error);
}

bool FieldCodec<std::string>::decode(const Json& j, std::string& out, const RefResolver&, std::string& error) {
    if (!j.is_string()) {
        error = "expected a string";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Writes through a pointer to the first component, so x, y, z and w must lie one after another.
// Elements are stored as they are read: if the third is wrong, the first two have already changed.
template <int N>
static bool decode_floats(const Json& j, float* out, std::string& error) {
    if (!j.is_array() || j.size() != N) {
        error = "expected a list of " + std::to_string(N) + " numbers";
        return false;
    }
    for (int i = 0; i < N; ++i)
        if (!decode_real(j[i], out[i], error)) return false;
    return true;
}

bool FieldCodec<vec2>::decode(const Json& j, vec2& out, const RefResolver&, std::string& error) {
    return decode_floats<2>(j, &out.x, error);
}
bool FieldCodec<vec3>::decode(const Json& j, vec3& out, const RefResolver&, std::string& error) {
    return decode_floats<3>(j, &out.x, error);
}
bool FieldCodec<vec4>::decode(const Json& j, vec4& out, const RefResolver&, std::string& error) {
    return decode_floats<4>(j, &out.x, error);
}

bool FieldCodec<quat>::decode(const Json& j, quat& out, const RefResolver&, std::string& error) {
    // Decoded into a local first, so a bad list leaves out unchanged.
    vec3 e;
    if (!decode_floats<3>(j, &e.x, error)) {
        error = "expected Euler angles [x, y, z] in degrees";
        return false;
    }
    out = quat_from_euler(e);
    return true;
}

Json FieldCodec<quat>::encode(quat v) {
    const vec3 e = euler_from_quat(v);
    return Json::array({e.x, e.y, e.z});
}

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool FieldCodec<Color>::decode(const Json& j, Color& out, const RefResolver&, std::string& error) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // Two digits per channel: "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0,
            // and alpha keeps its 1. With nine characters the fourth pair sets alpha.
            for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
                const int hi = hex_digit(s[i]), lo = hex_digit(s[i + 1]);
                if (hi < 0 || lo < 0) ok = false;
                c[k] = float(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {c[0], c[1], c[2], c[3]};
                return true;
            }
        }
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!decode_real(j[i], c[i], error)) return false;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    // Reached by a wrong type, a wrong length or a bad hex digit; a bad list element has returned
    // earlier with its own message.
    error = "expected a colour: [r, g, b(, a)] or \"#rrggbb(aa)\"";
    return false;
}

bool FieldCodec<GameObject*>::decode(const Json& j, GameObject*& out, const RefResolver& r, std::string& error) {
    // Null is a valid value, no object, and succeeds; a name that is not found also leaves out
    // null but returns false.
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected an object name or path";
        return false;
    }
    out = r.find_object(j.get<std::string>(), error);
    return out != nullptr;
}

Json FieldCodec<GameObject*>::encode(const GameObject* v) { return v ? Json(v->path()) : Json(); }

// Finds only the object; the codec template for component pointers then looks on it for the
// component of its type.
bool decode_component_ref(const Json& j, GameObject*& object, const RefResolver& r, std::string& error) {
    return FieldCodec<GameObject*>::decode(j, object, r, error);
}

Json encode_component_ref(const Component* c) { return c ? Json(c->game_object().path()) : Json(); }

}  // namespace vid
