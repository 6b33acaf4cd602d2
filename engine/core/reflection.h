#pragma once
// Components register their public fields and operations by name in one block next to the class:
//
//     VID_REGISTER(sc_splash_screen) {
//         FIELD(id_perangkat);
//         OP(buat_database);
//     }
//
// One registry serves the scene loader (fields from data), UI events (operations by name),
// deferred calls (`invoke`) and the headless scripts (call, set, print).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"

namespace vid {

using Json = nlohmann::json;

// Finds the objects that references in scene data and scripts name: a unique object name, or a
// path "Parent/Child".
class RefResolver {
public:
    virtual ~RefResolver() = default;
    virtual GameObject* find_object(std::string_view ref, std::string& error) const = 0;
    virtual Scene& scene() const = 0;
};

// Reads and writes one field type as JSON. decode() returns false with a message on a wrong value.
// Other modules add specialisations for their own types (clips, materials, ...).
template <class T, class Enable = void>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::string type_name;
    std::function<bool(Component&, const Json&, const RefResolver&, std::string&)> set;
    std::function<Json(const Component&)> get;
    std::function<void*(Component&)> address;  // the member itself (the loader connects events through it)
};

struct OpInfo {
    std::string name;
    std::vector<std::string> params;  // type names, as in field types
    // Checks that a value would do for each parameter (the loader checks fixed event arguments).
    std::vector<std::function<bool(const Json&, const RefResolver&, std::string&)>> param_checks;
    std::function<bool(Component&, std::span<const Json>, const RefResolver&, std::string&)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // A registered base class lends its fields and operations (looked up late: registration order
    // across files is not fixed).
    const TypeInfo* const* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    // Which per-frame hooks the class (or a base between it and Component) has its own body for:
    // the frame loop calls only those, instead of every component's empty default each frame.
    bool has_update = true, has_fixed_update = true, has_late_update = true;
    // Whether it hears trigger events (its own on_trigger_enter or on_trigger_exit): a trigger whose
    // contacts no component on either side hears is not worked out at all.
    bool has_trigger_hooks = true;

    const FieldInfo* find_field(std::string_view field) const;
    const OpInfo* find_op(std::string_view op) const;
    bool is_a(const TypeInfo& other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    TypeInfo& add(std::string name);
    const TypeInfo* find(std::string_view name) const;
    const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;           // in the order they came
    std::map<std::string, TypeInfo*, std::less<>> by_name_;  // scripts name types every frame
};

template <class T>
inline const TypeInfo* registered_type = nullptr;

template <class T>
const TypeInfo& type_of() {
    return *registered_type<T>;
}

template <class T>
struct TypeBuilder {
    using Class = T;
    TypeInfo& info;

    template <class M, class C>
    TypeBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info.fields.push_back(
            FieldInfo{name, FieldCodec<M>::name(),
                      [member](Component& c, const Json& j, const RefResolver& r, std::string& error) {
                          return FieldCodec<M>::decode(j, static_cast<T&>(c).*member, r, error);
                      },
                      [member](const Component& c) { return FieldCodec<M>::encode(static_cast<const T&>(c).*member); },
                      [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
        return *this;
    }

    template <class R, class C, class... A>
    TypeBuilder& op(const char* name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        info.ops.push_back(
            OpInfo{name,
                   {FieldCodec<std::remove_cvref_t<A>>::name()...},
                   {[](const Json& j, const RefResolver& r, std::string& error) {
                       std::remove_cvref_t<A> probe{};
                       return FieldCodec<std::remove_cvref_t<A>>::decode(j, probe, r, error);
                   }...},
                   [fn](Component& c, std::span<const Json> args, const RefResolver& r, std::string& error) {
                       if (args.size() != sizeof...(A)) {
                           error = "takes " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                   std::to_string(args.size());
                           return false;
                       }
                       return call_with(static_cast<T&>(c), fn, args, r, error, std::index_sequence_for<A...>{});
                   }});
        return *this;
    }

    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info.base = &registered_type<B>;
        return *this;
    }

private:
    template <class R, class C, class... A, std::size_t... I>
    static bool call_with(T& self, R (C::*fn)(A...), [[maybe_unused]] std::span<const Json> args,
                          [[maybe_unused]] const RefResolver& r, [[maybe_unused]] std::string& error,
                          std::index_sequence<I...>) {
        std::tuple<std::remove_cvref_t<A>...> values;
        bool ok = true;
        ((ok = ok && decode_arg(args[I], std::get<I>(values), r, error, I)), ...);
        if (!ok) return false;
        (self.*fn)(std::get<I>(values)...);
        return true;
    }
    template <class V>
    static bool decode_arg(const Json& j, V& out, const RefResolver& r, std::string& error, std::size_t index) {
        if (FieldCodec<V>::decode(j, out, r, error)) return true;
        error = "argument " + std::to_string(index + 1) + ": " + error;
        return false;
    }
};

template <class T>
void register_type(const char* name, void (*fill)(TypeBuilder<T>&)) {
    TypeInfo& info = TypeRegistry::instance().add(name);
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Component>(new T()); };
    registered_type<T> = &info;
    // &T::update names the class that last declared it: Component itself when nothing overrides.
    info.has_update = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    info.has_fixed_update = !std::is_same_v<decltype(&T::fixed_update), void (Component::*)()>;
    info.has_late_update = !std::is_same_v<decltype(&T::late_update), void (Component::*)()>;
    info.has_trigger_hooks = !std::is_same_v<decltype(&T::on_trigger_enter), void (Component::*)(Collider&)> ||
                             !std::is_same_v<decltype(&T::on_trigger_exit), void (Component::*)(Collider&)>;
    TypeBuilder<T> builder{info};
    fill(builder);
}

// A JSON whole number that fits an int; false for anything else, out of range included.
bool json_int(const Json& j, int& out);
// A JSON number that a float holds: finite and within the float range.
bool json_float(const Json& j, float& out);

// Calls an operation by name with JSON arguments; false with a message when it cannot.
bool call_operation(Component& target, std::string_view op, std::span<const Json> args, std::string& error);
bool set_field(Component& target, std::string_view field, const Json& value, std::string& error);
bool get_field(const Component& target, std::string_view field, Json& value, std::string& error);
// A resolver over the objects of a scene at run time.
class SceneResolver : public RefResolver {
public:
    explicit SceneResolver(Scene& scene) : scene_(scene) {}
    GameObject* find_object(std::string_view ref, std::string& error) const override;
    Scene& scene() const override { return scene_; }

private:
    Scene& scene_;
};

// A UI event's connections to operations, set from the scene file's connections: each binding
// names a target component and operation, and optionally a fixed argument. A binding without
// a fixed argument passes the event's own value (a slider's value, a drop-down's index) when the
// operation takes one.
struct EventBinding {
    Component* target = nullptr;
    const OpInfo* op = nullptr;
    bool has_argument = false;
    // Read once with the scene and shared, never changed: an event copies its bindings at every
    // press (see Event::invoke), and a copied text argument would be a new string each time.
    std::shared_ptr<const Json> argument;
};

struct Event {
    std::vector<EventBinding> bindings;
    void invoke() const;
    void invoke(const Json& value) const;
    bool empty() const { return bindings.empty(); }
    // Makes the calling thread's list for the calls of a press ready (at a scene's load): the first
    // press of the run then allocates nothing.
    static void keep_calls_ready();
};

template <class T>
T* GameObject::add_component() {
    return static_cast<T*>(add_component(type_of<T>()));
}

// --- codecs of the basic field types ---

template <>
struct FieldCodec<bool> {
    static std::string name() { return "bool"; }
    static bool decode(const Json& j, bool& out, const RefResolver&, std::string& error);
    static Json encode(bool v) { return v; }
};
template <>
struct FieldCodec<int> {
    static std::string name() { return "int"; }
    static bool decode(const Json& j, int& out, const RefResolver&, std::string& error);
    static Json encode(int v) { return v; }
};
template <>
struct FieldCodec<float> {
    static std::string name() { return "float"; }
    static bool decode(const Json& j, float& out, const RefResolver&, std::string& error);
    static Json encode(float v) { return v; }
};
template <>
struct FieldCodec<double> {
    static std::string name() { return "float"; }
    static bool decode(const Json& j, double& out, const RefResolver&, std::string& error);
    static Json encode(double v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static std::string name() { return "string"; }
    static bool decode(const Json& j, std::string& out, const RefResolver&, std::string& error);
    static Json encode(const std::string& v) { return v; }
};
template <>
struct FieldCodec<vec2> {
    static std::string name() { return "vec2"; }
    static bool decode(const Json& j, vec2& out, const RefResolver&, std::string& error);
    static Json encode(vec2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<vec3> {
    static std::string name() { return "vec3"; }
    static bool decode(const Json& j, vec3& out, const RefResolver&, std::string& error);
    static Json encode(vec3 v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<vec4> {
    static std::string name() { return "vec4"; }
    static bool decode(const Json& j, vec4& out, const RefResolver&, std::string& error);
    static Json encode(vec4 v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<quat> {
    static std::string name() { return "rotation"; }
    static bool decode(const Json& j, quat& out, const RefResolver&, std::string& error);
    static Json encode(quat v);
};
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static std::string name() { return "color"; }
    static bool decode(const Json& j, Color& out, const RefResolver&, std::string& error);
    static Json encode(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
};
template <>
struct FieldCodec<GameObject*> {
    static std::string name() { return "object"; }
    static bool decode(const Json& j, GameObject*& out, const RefResolver& r, std::string& error);
    static Json encode(const GameObject* v);
};
template <>
struct FieldCodec<Event> {
    static std::string name() { return "event"; }
    static bool decode(const Json&, Event&, const RefResolver&, std::string& error) {
        error = "events are connected in the scene's connections";
        return false;
    }
    static Json encode(const Event& e) { return e.bindings.size(); }
};

// A reference to a component names the object that carries it.
bool decode_component_ref(const Json& j, GameObject*& object, const RefResolver& r, std::string& error);
Json encode_component_ref(const Component* c);

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string name() { return "component"; }
    static bool decode(const Json& j, T*& out, const RefResolver& r, std::string& error) {
        GameObject* object = nullptr;
        if (!decode_component_ref(j, object, r, error)) return false;
        if (!object) {
            out = nullptr;
            return true;
        }
        out = object->get_component<T>();
        if (!out) {
            error = "object '" + object->name + "' has no component of the referenced type";
            return false;
        }
        return true;
    }
    static Json encode(const T* v) { return encode_component_ref(v); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string name() { return "list of " + FieldCodec<T>::name(); }
    static bool decode(const Json& j, std::vector<T>& out, const RefResolver& r, std::string& error) {
        if (!j.is_array()) {
            error = "expected a list";
            return false;
        }
        std::vector<T> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::decode(j[i], values[i], r, error)) {
                error = "element " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
    static Json encode(const std::vector<T>& v) {
        Json j = Json::array();
        for (const auto& e : v) j.push_back(FieldCodec<T>::encode(e));
        return j;
    }
};

}  // namespace vid

#define VID_REGISTER(Type)                                               \
    static void vid_register_##Type(::vid::TypeBuilder<Type>& type);     \
    [[maybe_unused]] static const bool vid_registered_##Type =           \
        (::vid::register_type<Type>(#Type, &vid_register_##Type), true); \
    static void vid_register_##Type([[maybe_unused]] ::vid::TypeBuilder<Type>& type)

#define FIELD(member) type.field(#member, &std::remove_reference_t<decltype(type)>::Class::member)
#define OP(operation) type.op(#operation, &std::remove_reference_t<decltype(type)>::Class::operation)
