/*
 * Turns parsed scene JSON into a Scene in two passes. The first walks the object entries in file
 * order, creates objects and components, expands prefab instances recursively, and queues field
 * values and connections with the scope and source position they came from. The second, run once
 * the objects exist, resolves references, sets the queued fields and then binds the connections.
 * The queues point into the JSON documents, so each queued item also holds a share of its
 * document. The first failure stops the load, and the half-built scene is thrown away.
 */
#include "engine/scene/scene_file.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/json_lines.h"

namespace vid {
namespace {

// The check is depth > 8, with an instance placed directly in a scene at depth 1, so eight nested
// levels load and a ninth is refused.
constexpr int max_prefab_depth = 8;

// Escapes a key for use as one step of a JSON pointer: "a/b~c" becomes "a~1b~0c". Working
// character by character keeps the "~" of an inserted "~1" from being escaped a second time.
std::string pointer_token(const std::string& key) {
    std::string out;
    for (char c : key) out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

// A prefab instance as its own files see it: the instance's root, known there by the root's
// name in the prefab file (the instance may be renamed).
struct Scope {
    // Null means no prefab is involved, and references are then looked up in the whole scene.
    GameObject* root = nullptr;
    // A copy, not a view of root->name: the object may be renamed after this is taken, while the
    // prefab's own references still use the old name.
    std::string name;
};

// Resolves references from inside a prefab instance: first below the instance, then scene-wide.
class ScopedResolver : public RefResolver {
public:
    // Copies the name and pointer out of the scope, so a temporary Scope may be passed.
    ScopedResolver(Scene& scene, const Scope& scope) : scene_(scene), scope_(scope.root), scope_name_(scope.name) {}

    // Tries the narrowest meaning first: the instance root by name, a path starting with that
    // name, a path below the root, a bare name anywhere in the instance, and last the scene. The
    // order lets two instances of one prefab each find their own parts although the names are the
    // same.
    GameObject* find_object(std::string_view ref, std::string& error) const override {
        if (scope_) {
            // Compared with the name saved in the scope, not with the object's present name. If
            // the file calls its root "Door" and the instance was renamed "Gate", "Door" still
            // finds it. The '/' test below stops "Doorway/Knob" from being taken for a path under
            // "Door".
            if (ref == scope_name_) return scope_;
            if (ref.size() > scope_name_.size() && ref.starts_with(scope_name_) && ref[scope_name_.size()] == '/')
                if (GameObject* o = scope_->find_child(ref.substr(scope_name_.size() + 1))) return o;
            // The same path may be written without the root's name: "Frame/Handle" as well as
            // "Door/Frame/Handle".
            if (GameObject* o = scope_->find_child(ref)) return o;
            // Only a bare name is searched for at all depths; a reference with a slash that missed
            // above goes straight on to the scene lookup.
            if (ref.find('/') == std::string_view::npos) {
                std::vector<GameObject*> found;
                collect(*scope_, ref, found);
                if (found.size() == 1) return found[0];
                if (found.size() > 1) {
                    // Two matches inside the instance are an error and do not fall through to the
                    // scene, where the name could silently pick an unrelated object.
                    error =
                        "'" + std::string(ref) + "' names more than one object in " + scope_->name + "; use its path";
                    return nullptr;
                }
            }
        }
        // Nothing in the instance matched, so a prefab's component may also refer to objects
        // outside it.
        return SceneResolver(scene_).find_object(ref, error);
    }
    Scene& scene() const override { return scene_; }

private:
    // Walks the subtree depth first, counting the starting object too. It gathers all matches
    // instead of stopping at the first, because the caller has to tell one from several.
    static void collect(GameObject& at, std::string_view name, std::vector<GameObject*>& found) {
        if (at.name == name) found.push_back(&at);
        for (auto* c : at.children()) collect(*c, name, found);
    }
    Scene& scene_;
    GameObject* scope_;
    std::string scope_name_;
};

// Where a piece of JSON came from, for "file:line" messages. Copies share the document, which
// keeps the raw Json pointers in the pending queues valid even if read_prefab drops its own copy
// meanwhile.
struct Source {
    std::string file;
    std::shared_ptr<const JsonDoc> doc;
    // Needs a loaded document: errors found before `doc` is set must be reported against another
    // source.
    int line(const std::string& pointer) const { return doc->line_of(pointer); }
};

// A prefab file is read once and kept for the run: a chapter holds dozens of instances of a few
// files (and the next chapter most of the same), each instance built afresh from the one reading.
// A file changed on disk since (in size or time) is read again; a refused one is never kept.
std::shared_ptr<const JsonDoc> read_prefab(const std::string& path, std::string& error) {
    struct Kept {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        std::shared_ptr<const JsonDoc> doc;
    };
    // Guards `kept`, which all loads in the process share. It is held during the reading as well,
    // so a second thread wanting the same file waits and then finds it kept.
    static std::mutex lock;
    static std::unordered_map<std::string, Kept> kept;
    std::error_code ec;
    // Time and size are taken before the file is read. If the file changes in between, the newer
    // content is stored under the older stamp, which no longer matches at the next call and causes
    // a fresh read.
    const auto written = std::filesystem::last_write_time(path, ec);
    // file_size would overwrite `ec`, so it is skipped after a failed time query; the first error
    // then still blocks both the lookup and the storing below.
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    const std::lock_guard hold(lock);
    if (!ec)
        if (auto it = kept.find(path); it != kept.end() && it->second.written == written && it->second.size == size)
            return it->second.doc;
    // Dropping the stale entry first means a failed read leaves nothing behind. Loaders still
    // using the old document hold their own share of it.
    kept.erase(path);
    auto doc = std::make_shared<JsonDoc>();
    if (!load_json_file(path, *doc, error)) return nullptr;
    // Without a valid time and size a later change could not be noticed, so such a document is
    // returned but not kept.
    if (!ec) kept[path] = Kept{written, size, doc};
    return doc;
}

// A field value waiting for finish(). `value` points into the document held by `source`, and
// `component` belongs to the scene, so the entry must not outlive either.
struct PendingField {
    Component* component;
    const FieldInfo* field;
    const Json* value;
    Scope scope;
    Source source;
    std::string pointer;
};

// A connection waiting for finish(), kept unparsed; `entry` points into the document that `source`
// holds. A prefab's connection is queued once per instance, each time with that instance's scope.
struct PendingConnection {
    const Json* entry;
    Scope scope;
    Source source;
    std::string pointer;
};

// Call load_document() first, and finish() only if it succeeded. One loader serves one scene, as
// the queues are not cleared in between.
class Loader {
public:
    Loader(Scene& scene, std::string content_root) : scene_(scene), content_root_(std::move(content_root)) {}

    // Holds the first failure, already in "file:line: message" form.
    std::string error;

    bool load_document(const Source& src) {
        const Json& root = src.doc->root;
        // The empty pointer stands for the whole document.
        if (!root.is_object()) return fail(src, "", "a scene file is an object with \"objects\"");
        for (auto& [key, value] : root.items()) {
            if (key != "objects" && key != "connections") return fail(src, "/" + key, "unknown key \"" + key + "\"");
        }
        if (!root.contains("objects") || !root["objects"].is_array())
            return fail(src, "", "missing the list \"objects\"");
        const Json& objects = root["objects"];
        // File order matters: a parent is looked up while its child is being read, so it must
        // already have been created.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (!load_object(src, "/objects/" + std::to_string(i), Scope{}, nullptr, 0)) return false;
        return queue_connections(src, Scope{});
    }

    // Applies fields and connections once every object exists, so references may point forward.
    bool finish() {
        // Queue order decides who wins. An instance queues its prefab's own values before its
        // overrides, so with speed 2 in the prefab and 5 in the override the field is set to 2 and
        // then to 5. The prefab's value is still checked, even when it is overridden.
        for (auto& p : fields_) {
            std::string why;
            if (!p.field->set(*p.component, *p.value, ScopedResolver(scene_, p.scope), why))
                return fail(p.source, p.pointer,
                            p.component->type().name + "." + p.field->name + " on '" +
                                p.component->game_object().path() + "': " + why);
        }
        // Runs after renames and overrides are in place, so widgets and targets are looked up in
        // the finished tree.
        for (auto& c : connections_)
            if (!connect(c)) return false;
        return true;
    }

    // Builds one copy of a prefab under `parent` and returns its root, or null with `error` set.
    // `from` and `pointer` say where the prefab was asked for. Objects made before a failure stay
    // in the scene; load_from_doc then discards the scene as a whole.
    GameObject* instantiate(const std::string& prefab, GameObject* parent, int depth, const Source& from,
                            const std::string& pointer) {
        // Checked before the file is touched, which ends the recursion of a prefab that reaches
        // itself through its own entries.
        if (depth > max_prefab_depth) {
            fail(from, pointer, "prefabs nest too deep (a prefab that contains itself?)");
            return nullptr;
        }
        // The name is pasted into a file path below, so it has to be a plain file name without a
        // directory part.
        if (prefab.empty() || prefab.find('/') != std::string::npos || prefab.find("..") != std::string::npos) {
            fail(from, pointer, "bad prefab name \"" + prefab + "\"");
            return nullptr;
        }
        // `doc` is still null here and could not supply a line, so a failed read is reported at
        // the entry that named the prefab.
        Source src{content_root_ + "/prefabs/" + prefab + ".json", nullptr};
        std::string why;
        src.doc = read_prefab(src.file, why);
        if (!src.doc) {
            fail(from, pointer, "prefab \"" + prefab + "\": " + why);
            return nullptr;
        }
        const Json& root = src.doc->root;
        if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array() || root["objects"].empty()) {
            fail(src, "", "a prefab file is an object with a non-empty list \"objects\"");
            return nullptr;
        }
        for (auto& [key, value] : root.items())
            if (key != "objects" && key != "connections") {
                fail(src, "/" + key, "unknown key \"" + key + "\"");
                return nullptr;
            }
        Scope scope;
        const Json& objects = root["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const std::string p = "/objects/" + std::to_string(i);
            const Json& o = objects[i];
            // An empty "parent" counts as none. An entry that is not an object also passes as a
            // root here; in first place it goes on to load_object, which refuses it with its own
            // message.
            const bool is_root = !o.is_object() || !o.contains("parent") || o["parent"] == "";
            if (i == 0 && !is_root) {
                fail(src, p, "the first object of a prefab is its root and has no parent");
                return nullptr;
            }
            if (i > 0 && is_root) {
                fail(src, p, "a prefab has one root object; give this one a parent");
                return nullptr;
            }
            // While the root is read `scope` is still empty, so the root goes under `parent`.
            // Later entries have a "parent" path of their own, which load_object resolves from the
            // scope.
            GameObject* made = load_object(src, p, scope, parent, depth);
            if (!made) return nullptr;
            // Taken before the caller can rename the instance, so the scope keeps the name that
            // the prefab's own paths start with.
            if (i == 0) scope = Scope{made, made->name};
        }
        if (!queue_connections(src, scope)) return nullptr;
        return scope.root;
    }

private:
    // Always returns false, so a check can report and leave in one statement. A message already
    // present is kept, since the earliest one is closest to the cause.
    bool fail(const Source& src, const std::string& pointer, const std::string& message) {
        if (error.empty()) error = src.file + ":" + std::to_string(src.line(pointer)) + ": " + message;
        return false;
    }

    // Reads one object entry. In a prefab, `scope` is the instance root (null while reading the
    // root itself) and `outer_parent` is where the instance goes.
    GameObject* load_object(const Source& src, const std::string& p, const Scope& scope, GameObject* outer_parent,
                            int depth) {
        // `p` was built from an index within the list, so the entry exists; at() would throw for a
        // pointer that leads nowhere.
        const Json& o = src.doc->root.at(nlohmann::json::json_pointer(p));
        if (!o.is_object()) {
            fail(src, p, "an object entry is a JSON object");
            return nullptr;
        }
        static const std::set<std::string> keys = {"name",     "parent", "tag",        "layer",  "active",   "position",
                                                   "rotation", "scale",  "components", "prefab", "overrides"};
        for (auto& [key, value] : o.items())
            if (!keys.count(key)) {
                fail(src, p + "/" + key, "unknown key \"" + key + "\" on an object");
                return nullptr;
            }
        const bool is_instance = o.contains("prefab");
        // An instance may leave out "name" and then keeps the one its prefab gives the root.
        if (!is_instance && (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())) {
            fail(src, p, "an object needs a \"name\"");
            return nullptr;
        }

        // Parent: a path; in a prefab the path starts at the prefab's root.
        GameObject* parent = outer_parent;
        // An empty string means the same as no "parent": the object goes to `outer_parent`, which
        // is null for entries of the scene file itself.
        if (o.contains("parent") && !(o["parent"].is_string() && o["parent"].get<std::string>().empty())) {
            if (!o["parent"].is_string()) {
                fail(src, p + "/parent", "\"parent\" is a path string");
                return nullptr;
            }
            const std::string path = o["parent"].get<std::string>();
            if (scope.root) {
                // With the scope named "Door", "Door" alone gives the instance root and
                // "Door/Frame" looks up "Frame" below it. Without a slash substr(0, npos) is the
                // whole path, so one comparison covers both. A different first name is refused,
                // which keeps a prefab's objects inside its instance.
                const auto slash = path.find('/');
                if (path.substr(0, slash) != scope.name) {
                    fail(src, p + "/parent", "parent \"" + path + "\" is not inside this prefab");
                    return nullptr;
                }
                parent = slash == std::string::npos ? scope.root : scope.root->find_child(path.substr(slash + 1));
            } else {
                parent = scene_.find(path);
            }
            if (!parent) {
                fail(src, p + "/parent", "no parent object \"" + path + "\" (parents come before their children)");
                return nullptr;
            }
        }

        GameObject* obj = nullptr;
        if (is_instance) {
            if (!o["prefab"].is_string()) {
                fail(src, p + "/prefab", "\"prefab\" is a prefab name");
                return nullptr;
            }
            // One level deeper than the entry being read; the prefab's objects, components and
            // nested instances are all in place when this returns.
            obj = instantiate(o["prefab"].get<std::string>(), parent, depth + 1, src, p + "/prefab");
            if (!obj) return nullptr;
            if (o.contains("name")) {
                if (!o["name"].is_string() || o["name"].get<std::string>().empty()) {
                    fail(src, p + "/name", "\"name\" is a non-empty string");
                    return nullptr;
                }
                // Renaming comes after the build, because the prefab's parent paths and queued
                // scopes use the name from its file.
                obj->name = o["name"].get<std::string>();
            }
        } else {
            obj = &scene_.create_object(o["name"].get<std::string>(), parent);
        }

        // For an instance these settings go on top of what the prefab set on its root, key by key;
        // a key left out keeps the prefab's value.
        if (!apply_object_settings(src, p, o, *obj)) return nullptr;
        // References from a prefab's components look inside the instance first.
        const Scope component_scope = scope.root ? scope : depth > 0 ? Scope{obj, obj->name} : Scope{};
        // A prefab's first entry has no scope yet, so its components take the new object itself as
        // theirs; entries at depth 0 search the whole scene. Components listed here are added even
        // if the object has one of that type already, whereas those under "overrides" merge into
        // it.
        if (o.contains("components") &&
            !load_components(src, p + "/components", o["components"], *obj, component_scope))
            return nullptr;
        if (o.contains("overrides")) {
            if (!is_instance) {
                fail(src, p + "/overrides", "\"overrides\" belongs to prefab instances");
                return nullptr;
            }
            // Comes last so that override values are queued behind the values they replace.
            if (!apply_overrides(src, p + "/overrides", o["overrides"], *obj)) return nullptr;
        }
        return obj;
    }

    // Shared by object entries and overrides. Only keys that are present are applied. These are
    // plain values without references, so they are decoded at once instead of being queued, and
    // the resolver is there just because decode takes one.
    bool apply_object_settings(const Source& src, const std::string& p, const Json& o, GameObject& obj) {
        ScopedResolver none(scene_, Scope{});
        std::string why;
        if (o.contains("tag")) {
            if (!o["tag"].is_string()) return fail(src, p + "/tag", "\"tag\" is a string");
            obj.tag = o["tag"].get<std::string>();
        }
        if (o.contains("layer") && !FieldCodec<int>::decode(o["layer"], obj.layer, none, why))
            return fail(src, p + "/layer", "layer: " + why);
        if (o.contains("active")) {
            bool active = true;
            if (!FieldCodec<bool>::decode(o["active"], active, none, why))
                return fail(src, p + "/active", "active: " + why);
            obj.set_active(active);  // the scene has not begun: nothing wakes yet
        }
        if (o.contains("position") && !FieldCodec<vec3>::decode(o["position"], obj.transform.local_position, none, why))
            return fail(src, p + "/position", "position: " + why);
        if (o.contains("rotation") && !FieldCodec<quat>::decode(o["rotation"], obj.transform.local_rotation, none, why))
            return fail(src, p + "/rotation", "rotation: " + why);
        if (o.contains("scale") && !FieldCodec<vec3>::decode(o["scale"], obj.transform.local_scale, none, why))
            return fail(src, p + "/scale", "scale: " + why);
        return true;
    }

    // Creates the components but only queues their field values, since a value may refer to an
    // object further down the file. Type and field names are checked right away. With `merge` an
    // existing component of the type is changed, and one is added only if there is none.
    bool load_components(const Source& src, const std::string& p, const Json& list, GameObject& obj, const Scope& scope,
                         bool merge = false) {
        if (!list.is_array()) return fail(src, p, "\"components\" is a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string cp = p + "/" + std::to_string(i);
            const Json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return fail(src, cp, "a component entry is an object with a \"type\"");
            const std::string type_name = c["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::instance().find(type_name);
            if (!type) return fail(src, cp + "/type", "unknown component type \"" + type_name + "\"");
            // A type can be registered without a way to make one; this has to be caught before
            // add_component.
            if (!type->create) return fail(src, cp + "/type", "component type \"" + type_name + "\" cannot be created");
            Component* comp = merge ? obj.get_component(type_name) : nullptr;
            if (!comp) comp = obj.add_component(*type);
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                const std::string fp = cp + "/" + pointer_token(key);
                if (key == "enabled") {
                    if (!value.is_boolean()) return fail(src, fp, "\"enabled\" is true or false");
                    // A plain flag with no reference in it, so it need not wait for finish().
                    comp->set_enabled(value.get<bool>());
                    continue;
                }
                const FieldInfo* field = type->find_field(key);
                if (!field) return fail(src, fp, "unknown field \"" + key + "\" of " + type_name);
                // Stores the address of the value inside the document, not a copy; the `src`
                // stored beside it keeps that address valid.
                fields_.push_back({comp, field, &value, scope, src, fp});
            }
        }
        return true;
    }

    // Applies the entries in list order, so where two set the same thing the later one wins.
    // Object settings change at once, while component fields join the queue behind the prefab's
    // own.
    bool apply_overrides(const Source& src, const std::string& p, const Json& list, GameObject& instance) {
        if (!list.is_array()) return fail(src, p, "\"overrides\" is a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string op = p + "/" + std::to_string(i);
            const Json& o = list[i];
            if (!o.is_object()) return fail(src, op, "an override is an object");
            for (auto& [key, value] : o.items()) {
                static const std::set<std::string> keys = {"object",   "name",     "tag",   "layer",     "active",
                                                           "position", "rotation", "scale", "components"};
                if (!keys.count(key)) return fail(src, op + "/" + key, "unknown key \"" + key + "\" in an override");
            }
            GameObject* target = &instance;
            if (o.contains("object")) {
                if (!o["object"].is_string())
                    return fail(src, op + "/object", "\"object\" is a path inside the instance");
                const std::string path = o["object"].get<std::string>();
                // A missing or empty "object" leaves the target at the instance root.
                if (!path.empty()) target = instance.find_child(path);
                if (!target) return fail(src, op + "/object", "no object \"" + path + "\" in this instance");
            }
            if (o.contains("name")) {
                if (!o["name"].is_string() || o["name"].get<std::string>().empty())
                    return fail(src, op + "/name", "\"name\" is a non-empty string");
                target->name = o["name"].get<std::string>();
            }
            if (!apply_object_settings(src, op, o, *target)) return false;
            // The scope carries the instance's current name, unlike the prefab's own scope. For a
            // "Door" prefab placed as "Gate", an override writes "Gate/Handle" where the prefab
            // file writes "Door/Handle".
            if (o.contains("components") && !load_components(src, op + "/components", o["components"], *target,
                                                             Scope{&instance, instance.name}, true))
                return false;
        }
        return true;
    }

    // Only checks that the list is a list; connect() looks at the entries once all objects exist.
    bool queue_connections(const Source& src, const Scope& scope) {
        const Json& root = src.doc->root;
        if (!root.contains("connections")) return true;
        if (!root["connections"].is_array()) return fail(src, "/connections", "\"connections\" is a list");
        for (std::size_t i = 0; i < root["connections"].size(); ++i)
            connections_.push_back({&root["connections"][i], scope, src, "/connections/" + std::to_string(i)});
        return true;
    }

    // Resolves one entry in steps: check the keys, find the widget's event, find the target's
    // operation, check the argument, then add the binding. Nothing is added to the event until all
    // of them have passed.
    bool connect(const PendingConnection& c) {
        const Json& e = *c.entry;
        const Source& src = c.source;
        const std::string& p = c.pointer;
        if (!e.is_object()) return fail(src, p, "a connection is an object");
        for (auto& [key, value] : e.items()) {
            static const std::set<std::string> keys = {"widget",    "event",     "target",
                                                       "component", "operation", "argument"};
            if (!keys.count(key)) return fail(src, p + "/" + key, "unknown key \"" + key + "\" in a connection");
            // "argument" is the one key that may hold any JSON type; its check depends on the
            // operation and comes later.
            if (key != "argument" && !value.is_string()) return fail(src, p + "/" + key, "\"" + key + "\" is a string");
        }
        for (const char* key : {"widget", "event", "target", "operation"})
            if (!e.contains(key)) return fail(src, p, std::string("a connection needs \"") + key + "\"");

        ScopedResolver resolver(scene_, c.scope);
        std::string why;
        GameObject* widget = resolver.find_object(e["widget"].get<std::string>(), why);
        if (!widget) return fail(src, p + "/widget", "widget: " + why);
        const std::string event_name = e["event"].get<std::string>();
        Event* event = nullptr;
        // The first component with an event of that name is taken. A field with the right name but
        // another type is passed over, and that test is also what makes the cast to Event* valid.
        for (auto& comp : widget->components()) {
            const FieldInfo* f = comp->type().find_field(event_name);
            if (f && f->type_name == "event") {
                event = static_cast<Event*>(f->address(*comp));
                break;
            }
        }
        if (!event) return fail(src, p + "/event", "'" + widget->path() + "' has no event \"" + event_name + "\"");

        GameObject* target = resolver.find_object(e["target"].get<std::string>(), why);
        if (!target) return fail(src, p + "/target", "target: " + why);
        const std::string op_name = e["operation"].get<std::string>();
        Component* comp = nullptr;
        const OpInfo* op = nullptr;
        if (e.contains("component")) {
            const std::string type_name = e["component"].get<std::string>();
            comp = target->get_component(type_name);
            if (!comp) return fail(src, p + "/component", "'" + target->path() + "' has no component " + type_name);
            // Looked up on the component's own type, and `op` stays paired with `comp` in the
            // binding.
            op = comp->type().find_op(op_name);
            if (!op) return fail(src, p + "/operation", type_name + " has no operation \"" + op_name + "\"");
        } else {
            // Without "component": the one component of the target that has the operation.
            int found = 0;
            for (auto& candidate : target->components())
                if (const OpInfo* o = candidate->type().find_op(op_name)) {
                    // The first match is remembered but counting goes on, so that several matches
                    // can be refused with their number instead of one being picked by component
                    // order.
                    if (found++ == 0) {
                        comp = candidate.get();
                        op = o;
                    }
                }
            if (found == 0)
                return fail(src, p + "/operation",
                            "'" + target->path() + "' has no component with \"" + op_name + "\"");
            if (found > 1)
                return fail(src, p + "/operation",
                            "'" + target->path() + "' has " + std::to_string(found) + " components with \"" + op_name +
                                "\": name the \"component\"");
        }

        EventBinding binding{comp, op, false, nullptr};
        if (e.contains("argument")) {
            // The file has room for a single argument, so it fits only an operation with exactly
            // one parameter.
            if (op->params.size() != 1)
                return fail(src, p + "/argument",
                            op_name + " takes " + std::to_string(op->params.size()) + " arguments");
            // Tries the value against the parameter type now, with this connection's scope, so
            // that a bad argument fails the load and not a later event.
            if (!op->param_checks[0](e["argument"], resolver, why))
                return fail(src, p + "/argument", "argument: " + why);
            binding.has_argument = true;
            // The binding gets its own copy of the JSON and so does not depend on the scene
            // document, which may be released after loading.
            binding.argument = std::make_shared<const Json>(e["argument"]);
        } else if (op->params.size() > 1) {
            // An operation with one parameter and no "argument" is accepted, and `has_argument`
            // stays false. Two or more parameters can never be filled from a connection.
            return fail(src, p + "/operation", op_name + " takes " + std::to_string(op->params.size()) + " arguments");
        }
        event->bindings.push_back(std::move(binding));
        return true;
    }

    Scene& scene_;
    std::string content_root_;
    std::vector<PendingField> fields_;
    std::vector<PendingConnection> connections_;
};

// Runs both passes. On failure the unique_ptr destroys the scene with whatever was built, so a
// caller gets a complete scene or null. The loader is declared after the scene and is destroyed
// before it.
std::unique_ptr<Scene> load_from_doc(const Source& src, const std::string& scene_name, int build_index,
                                     const std::string& content_root, std::string& error) {
    auto scene = std::make_unique<Scene>(scene_name, build_index);
    Loader loader(*scene, content_root);
    if (!loader.load_document(src) || !loader.finish()) {
        error = loader.error;
        return nullptr;
    }
    return scene;
}

}  // namespace

// The scene's own document is read anew for each call; only prefab documents are kept between
// loads.
std::unique_ptr<Scene> load_scene_file(const std::string& path, const std::string& scene_name, int build_index,
                                       const std::string& content_root, std::string& error) {
    auto doc = std::make_shared<JsonDoc>();
    if (!load_json_file(path, *doc, error)) return nullptr;
    return load_from_doc(Source{path, doc}, scene_name, build_index, content_root, error);
}

std::unique_ptr<Scene> load_scene_text(const std::string& text, const std::string& label, const std::string& scene_name,
                                       const std::string& content_root, std::string& error) {
    auto doc = std::make_shared<JsonDoc>();
    if (!parse_json_with_lines(text, *doc, error)) {
        // The parser sees just the text, so the label is put in front of its message here.
        error = label + ":" + error;
        return nullptr;
    }
    // The scene gets build index -1, the default of Scene's constructor.
    return load_from_doc(Source{label, doc}, scene_name, -1, content_root, error);
}

}  // namespace vid
