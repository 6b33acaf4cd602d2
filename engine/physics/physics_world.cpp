#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"
#include "engine/physics/wheel_collider.h"

namespace vid {

namespace {

// Broadphase groups: static shapes never pair with each other.
constexpr int group_static = 1, group_body = 2, group_character = 4;
constexpr int group_all = group_static | group_body | group_character;

constexpr float touch_distance = 0.01f;  // a solid contact closer than this counts as touching

enum class ShapeKind { box, sphere, capsule, mesh, character, other };

ShapeKind kind_of(const Collider& c) {
    if (dynamic_cast<const CharacterController*>(&c)) return ShapeKind::character;
    if (dynamic_cast<const BoxCollider*>(&c)) return ShapeKind::box;
    if (dynamic_cast<const SphereCollider*>(&c)) return ShapeKind::sphere;
    if (dynamic_cast<const CapsuleCollider*>(&c)) return ShapeKind::capsule;
    if (dynamic_cast<const MeshCollider*>(&c)) return ShapeKind::mesh;
    return ShapeKind::other;
}

// Everything a shape is built from; a change means a rebuild.
using ShapeKey = std::array<float, 10>;

// Whether N bytes are the same bit for bit, read a word at a time: no call, no branch per value.
template <std::size_t N>
inline bool same_bytes(const void* a, const void* b) {
    static_assert(N % 4 == 0);
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    std::uint64_t diff = 0;
    std::size_t i = 0;
    for (; i + 8 <= N; i += 8) {
        std::uint64_t u, v;
        std::memcpy(&u, x + i, 8);
        std::memcpy(&v, y + i, 8);
        diff |= u ^ v;
    }
    if (i < N) {
        std::uint32_t u, v;
        std::memcpy(&u, x + i, 4);
        std::memcpy(&v, y + i, 4);
        diff |= u ^ v;
    }
    return diff == 0;
}

// The same comparison as ==, made without a branch per value.
bool same_key(const ShapeKey& a, const ShapeKey& b) {
    if (same_bytes<sizeof(ShapeKey)>(a.data(), b.data())) return true;  // nearly always, and quick
    bool same = true;
    for (std::size_t i = 0; i < a.size(); ++i) same &= a[i] == b[i];
    return same;
}

// `s` is the collider's scale in the world, taken positive; `mesh_hash` stands for a mesh's name.
ShapeKey shape_key(const Collider& c, ShapeKind kind, vec3 s, float mesh_hash) {
    ShapeKey key{s.x, s.y, s.z, c.is_trigger ? 1.0f : 0.0f, 0, 0, 0, 0, 0, 1};
    switch (kind) {
    case ShapeKind::box: {
        auto& b = static_cast<const BoxCollider&>(c);
        key[4] = b.size.x, key[5] = b.size.y, key[6] = b.size.z;
        break;
    }
    case ShapeKind::sphere: key[4] = static_cast<const SphereCollider&>(c).radius; break;
    case ShapeKind::capsule: {
        auto& p = static_cast<const CapsuleCollider&>(c);
        key[4] = p.radius, key[5] = p.height, key[6] = float(p.direction);
        break;
    }
    case ShapeKind::mesh: {
        auto& m = static_cast<const MeshCollider&>(c);
        key[4] = float(m.vertices.size()), key[5] = float(m.triangles.size()), key[6] = m.convex ? 1.0f : 0.0f;
        key[7] = mesh_hash;
        break;
    }
    case ShapeKind::character: {
        auto& cc = static_cast<const CharacterController&>(c);
        key[4] = cc.radius, key[5] = cc.height;
        break;
    }
    case ShapeKind::other: break;
    }
    return key;
}

bool degenerate_scale(const Collider& c) {
    const vec3 s = glm::abs(c.transform().lossy_scale());
    return s.x < 1e-6f || s.y < 1e-6f || s.z < 1e-6f;
}

// The pose of a collider's shape in the world (its centre and axes; scale is in the shape).
void shape_pose(const Collider& c, ShapeKind kind, vec3& position, quat& rotation) {
    const Transform& t = c.transform();
    rotation = t.rotation();
    switch (kind) {
    case ShapeKind::character:
        // A character stands upright whatever its object's rotation.
        position = static_cast<const CharacterController&>(c).world_center();
        rotation = quat(1, 0, 0, 0);
        return;
    case ShapeKind::mesh: position = t.position(); return;
    case ShapeKind::capsule: rotation = rotation * static_cast<const CapsuleCollider&>(c).axis_rotation(); break;
    default: break;
    }
    const vec3 center = c.local_center();
    position = center == vec3(0.0f) ? t.position() : t.transform_point(center);
}

}  // namespace

struct ColliderEntry {
    Collider* collider = nullptr;
    ShapeKind kind = ShapeKind::other;
    std::uint64_t serial = 0;
    Rigidbody* body = nullptr;  // the body it belongs to, if any
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh_data;
    ShapeKey key{};
    bool built = false;
    std::unique_ptr<btCollisionObject> object;  // its own object: static, trigger or character
    int child_index = -1;                       // its place in its body's compound shape
    bool in_world = false;
    bool has_pose = false;
    // Whether a component of its object, or of its body's, hears trigger events; and whether its side
    // of a pair in Bullet (its own object, or its body's compound) has a component that does, now and
    // at the last step. A new entry counts as heard at the last step: its first contacts are news.
    bool hears = true;
    bool side_hears = true, side_heard_at_last_step = true;
    vec3 last_position{0.0f};
    quat last_rotation{1, 0, 0, 0};
    // What last_position and last_rotation, and the scale, were worked out from: the collider's
    // offset and each object's local pose up the parent chain. While they stay the same bit for bit,
    // so do the pose and the scale.
    std::vector<float> pose_inputs;
    bool has_inputs = false;
    bool inputs_changed = false;  // at this sync
    vec3 scale{1.0f};             // glm::abs of the lossy scale the inputs make
    std::string mesh_name;        // a mesh collider's name as the key last saw it, and its hash
    float mesh_hash = 0;
};

// What shape_pose works a collider's pose out from, as floats: its offset and its kind, a capsule's
// axis, then the local pose of each object up its parent chain in the transform's own layout.
constexpr std::size_t head_size = 4, axis_size = 4, level_size = 10;
static_assert(sizeof(vec3) == 3 * sizeof(float) && sizeof(quat) == 4 * sizeof(float));

void put_head(const Collider& c, ShapeKind kind, float* out) {
    const vec3 center = kind == ShapeKind::mesh ? vec3(0.0f) : c.local_center();  // a mesh stands at its object
    out[0] = center.x, out[1] = center.y, out[2] = center.z, out[3] = float(int(kind));
}

void put_axis(const Collider& c, float* out) {
    const quat a = static_cast<const CapsuleCollider&>(c).axis_rotation();
    out[0] = a.w, out[1] = a.x, out[2] = a.y, out[3] = a.z;
}

void put_level(const Transform& t, float* out) {
    std::memcpy(out, &t.local_position, sizeof(vec3));
    std::memcpy(out + 3, &t.local_rotation, sizeof(quat));
    std::memcpy(out + 7, &t.local_scale, sizeof(vec3));
}

inline bool level_is(const Transform& t, const float* stored) {
    return same_bytes<sizeof(vec3)>(&t.local_position, stored) &&
           same_bytes<sizeof(quat)>(&t.local_rotation, stored + 3) &&
           same_bytes<sizeof(vec3)>(&t.local_scale, stored + 7);
}

void gather_pose_inputs(const Collider& c, ShapeKind kind, std::vector<float>& out) {
    out.clear();
    float group[level_size];
    put_head(c, kind, group);
    out.insert(out.end(), group, group + head_size);
    if (kind == ShapeKind::capsule) {
        put_axis(c, group);
        out.insert(out.end(), group, group + axis_size);
    }
    for (const GameObject* o = &c.game_object(); o; o = o->parent()) {
        put_level(o->transform, group);
        out.insert(out.end(), group, group + level_size);
    }
}

// Whether the inputs are still the ones stored, bit for bit, read in place (static colliders nearly
// always are). Every comparison has a fixed size, so none of them is a call.
inline bool pose_inputs_are(const Collider& c, ShapeKind kind, const std::vector<float>& stored) {
    const float* at = stored.data();
    const float* const end = at + stored.size();
    float group[head_size];
    if (std::size_t(end - at) < head_size) return false;
    put_head(c, kind, group);
    if (!same_bytes<sizeof(float) * head_size>(group, at)) return false;
    at += head_size;
    if (kind == ShapeKind::capsule) {
        if (std::size_t(end - at) < axis_size) return false;
        put_axis(c, group);
        if (!same_bytes<sizeof(float) * axis_size>(group, at)) return false;
        at += axis_size;
    }
    for (const GameObject* o = &c.game_object(); o; o = o->parent()) {
        if (std::size_t(end - at) < level_size || !level_is(o->transform, at)) return false;
        at += level_size;
    }
    return at == end;
}

struct BodyEntry {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> parts;
    bool dirty = true;
    bool in_world = false;
    // What was last applied to Bullet, to notice changes made to the component's fields.
    float mass = -1, drag = -1, angular_drag = -1;
    int kinematic = -1, gravity = -1;
    vec3 scale{1.0f};
    vec3 written_position{0.0f};
    quat written_rotation{1, 0, 0, 0};
    // Where the change log last saw it: its pose, and its box and its shape's box around that pose.
    btTransform logged_pose = btTransform::getIdentity();
    btVector3 logged_min{0, 0, 0}, logged_max{0, 0, 0};
    bool hears = true;  // whether any of its parts' entries hears trigger events
    // The local poses up its object's parent chain when its world pose was last worked out, and
    // that pose: while they stay the same bit for bit, so does the pose.
    std::vector<float> pose_inputs;
    bool has_inputs = false;
    vec3 position{0.0f};
    quat rotation{1, 0, 0, 0};
    // Bullet's poses when its box in the broadphase was last brought up to date, and the proxy's
    // box when the change log last saw it: a body at rest needs neither done again.
    bool box_valid = false;
    btTransform box_pose = btTransform::getIdentity(), box_interpolation = btTransform::getIdentity();
    bool logged_valid = false;
    btVector3 logged_proxy_min{0, 0, 0}, logged_proxy_max{0, 0, 0};
};

bool chain_is(const GameObject& object, const std::vector<float>& stored) {
    const float* at = stored.data();
    const float* const end = at + stored.size();
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (std::size_t(end - at) < level_size || !level_is(o->transform, at)) return false;
        at += level_size;
    }
    return at == end;
}

void gather_chain(const GameObject& object, std::vector<float>& out) {
    out.clear();
    float level[level_size];
    for (const GameObject* o = &object; o; o = o->parent()) {
        put_level(o->transform, level);
        out.insert(out.end(), level, level + level_size);
    }
}

struct PairState {
    std::pair<std::uint64_t, std::uint64_t> key;  // the two serials, lower first
    std::size_t order = 0;                        // which contact of the step found it first
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    bool trigger = false;
    vec3 point{0.0f};
    vec3 normal_on_b{0.0f};  // from b toward a
};

// Bullet works out the contacts of every pair of objects whose boxes overlap, but a pair is heard
// of only when one side is a trigger or a body under physics: the solver leaves two static or
// kinematic sides alone and the contact report does not tell them, nor of two parts of one body.
// So a character against the floor and walls, a door swung by its animator against its frame, or
// a leg's trigger against the leg's own solid, is skipped before its contacts are worked out. A
// pair that stops being heard drops what it had worked out. A pair with a trigger on one side tells
// nothing but trigger events, so it is skipped too while no component on either side hears them.
namespace {
bool heard(const btCollisionObject& o) { return !o.hasContactResponse() || !o.isStaticOrKinematicObject(); }

// Whether a component on this side of a pair hears trigger events.
bool hears_triggers(const btCollisionObject& o) {
    const void* owner = o.getUserPointer();
    if (!owner) return true;
    return o.getUserIndex() == 1 ? static_cast<const BodyEntry*>(owner)->hears
                                 : static_cast<const ColliderEntry*>(owner)->side_hears;
}

const Rigidbody* body_of(const btCollisionObject& o) {
    const void* owner = o.getUserPointer();
    if (!owner) return nullptr;
    return o.getUserIndex() == 1 ? static_cast<const BodyEntry*>(owner)->rb
                                 : static_cast<const ColliderEntry*>(owner)->body;
}

void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Rigidbody* body = body_of(a);
    const bool trigger = !a.hasContactResponse() || !b.hasContactResponse();
    if ((heard(a) || heard(b)) && !(body && body == body_of(b)) &&
        !(trigger && !hears_triggers(a) && !hears_triggers(b))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm) {
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
}
}  // namespace

// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, and laying
// them out was a tenth of a chapter's load; our busiest moment has fewer than 60 pairs touching.
// Past the pools Bullet takes from the heap as before, so nothing changes but the load time.
static btDefaultCollisionConstructionInfo collision_pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

// Each step Bullet works out every object's box in the broadphase again. A static collider's box
// changes only when the sync moves it, and the sync brings it up to date then; for the others
// Bullet's update finds the same box, leaves the tree as it is and marks the object as seen in
// this step, and that mark is all that is done here.
class StepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // A collider's own object whose box in the broadphase is the one Bullet works out for its pose
    // carries this mark on the object itself, so the step reads nothing else to know it.
    static constexpr int box_settled = 1;
    static void settle(btCollisionObject& o) {
        if (o.getUserIndex() == 0 && o.getUserPointer()) o.setUserIndex2(box_settled);
    }
    static bool settled(const btCollisionObject& o) { return o.getUserIndex2() == box_settled && o.isStaticObject(); }

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
            if (settled(*o) && mark_seen(*o)) continue;
            updateSingleAabb(o);
            if (o->isStaticObject()) settle(*o);
        }
    }

private:
    // What the broadphase's setAabb does with the box it already has, while the box fits its leaf.
    bool mark_seen(btCollisionObject& o) {
        auto& broadphase = static_cast<btDbvtBroadphase&>(*getBroadphase());
        auto* proxy = static_cast<btDbvtProxy*>(o.getBroadphaseHandle());
        if (!proxy || proxy->stage == btDbvtBroadphase::STAGECOUNT) return false;
        if (!proxy->leaf->volume.Contain(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax))) return false;
        ++broadphase.m_updates_call;
        unlink(*proxy, broadphase.m_stageRoots[proxy->stage]);
        proxy->stage = broadphase.m_stageCurrent;
        link(*proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
        return true;
    }
    static void link(btDbvtProxy& p, btDbvtProxy*& list) {
        p.links[0] = nullptr;
        p.links[1] = list;
        if (list) list->links[0] = &p;
        list = &p;
    }
    static void unlink(btDbvtProxy& p, btDbvtProxy*& list) {
        if (p.links[0])
            p.links[0]->links[1] = p.links[1];
        else
            list = p.links[1];
        if (p.links[1]) p.links[1]->links[0] = p.links[0];
    }
};

struct PhysicsWorld::Impl {
    Scene& scene;
    btDefaultCollisionConfiguration config{collision_pools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    StepWorld world{&dispatcher, &broadphase, &solver, &config};

    std::uint64_t next_serial = 1;
    std::map<std::uint64_t, std::unique_ptr<ColliderEntry>> colliders;  // by serial: the order they came
    std::unordered_map<const Collider*, ColliderEntry*> by_collider;
    // The same entries in the same order, in a list: the sync walks them all several times a frame.
    std::vector<ColliderEntry*> in_order;
    // Entries in their map nodes, kept for colliders still to come or switched off, so that one
    // switched on in the middle of a chapter allocates nothing; their pose lists keep pose_room.
    std::vector<std::map<std::uint64_t, std::unique_ptr<ColliderEntry>>::node_type> spare_entries;
    std::vector<std::unordered_map<const Collider*, ColliderEntry*>::node_type> spare_index;
    std::size_t pose_room = 0;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    // Body entries kept the same way, with their part lists' room; body_room counts the bodies
    // made room for, which `bodies` and `spare_bodies` can each hold.
    std::vector<std::unique_ptr<BodyEntry>> spare_bodies;
    std::size_t body_room = 0;
    std::vector<WheelCollider*> wheels;
    // While the wheels run in a step, the body under each live wheel (null for one switched off):
    // nothing the wheels do changes which wheels hold up which body.
    std::vector<const Rigidbody*> wheel_bodies;
    bool wheels_running = false;
    bool structure_dirty = true;
    long synced_frame = -1;
    // Who hears trigger events is worked out again when components come or go or the structure
    // changes; until the next step has run, the entries keep what the last step went by.
    bool hearing_dirty = true;
    bool hearing_changed = false;
    std::uint64_t hearing_generation = 0;
    // The pairs touching after the last step, by key; the next step's list is gathered into
    // `touching_now` and the two swapped, and both keep their room, as does the list of events:
    // a step that changes nothing allocates nothing.
    std::vector<PairState> pairs, touching_now;
    struct ContactEvent {
        bool enter;
        PairState pair;
    };
    std::vector<ContactEvent> contact_events;
    std::vector<Component*> listening;
    std::vector<ColliderEntry*> gathering_parts;  // a body's parts while the structure is checked
    std::vector<ColliderEntry*> overlap_found;    // the colliders an overlap query met

    // A ray asked again with the same inputs gets the last answer while nothing changed along its
    // way: no change touched the box around it, and each collider whose box it crossed still has the
    // layer, trigger flag and switch that the filter read (those change in between syncs).
    struct RayCandidate {
        const ColliderEntry* entry = nullptr;
        int layer = 0;
        bool trigger = false, on = false;
        bool operator==(const RayCandidate&) const = default;
    };
    struct RayMemo {
        bool valid = false;
        std::array<float, 7> inputs{};  // origin, direction, reach
        std::uint32_t mask = 0;
        bool triggers = false;
        std::uint64_t seen_changes = 0;
        btVector3 min{0, 0, 0}, max{0, 0, 0};
        bool found = false;
        RaycastHit hit;
        std::vector<RayCandidate> candidates;
    };
    static constexpr std::size_t ray_memo_room = 48;  // candidates; a ray crossing more is not kept
    std::array<RayMemo, 4> ray_memos;
    std::size_t next_ray_memo = 0;
    std::vector<RayCandidate> ray_met;  // what the ray being cast has crossed
    bool ray_met_overflow = false;

    static RayCandidate candidate(const ColliderEntry& e) {
        const Collider& c = *e.collider;
        return {&e, c.game_object().layer, c.is_trigger, c.is_active_and_enabled()};
    }

    // What the ray being cast crosses: an object of its own, or every part of a body's compound.
    void ray_meets(const btCollisionObject& object) {
        const void* owner = object.getUserPointer();
        if (!owner || ray_met_overflow) return;
        if (object.getUserIndex() != 1) {
            if (ray_met.size() == ray_memo_room) {
                ray_met_overflow = true;
                return;
            }
            ray_met.push_back(candidate(*static_cast<const ColliderEntry*>(owner)));
            return;
        }
        for (const ColliderEntry* part : static_cast<const BodyEntry*>(owner)->parts) {
            if (ray_met.size() == ray_memo_room) {
                ray_met_overflow = true;
                return;
            }
            ray_met.push_back(candidate(*part));
        }
    }

    const RayMemo* ray_memo(const std::array<float, 7>& inputs, std::uint32_t mask, bool triggers) {
        for (RayMemo& m : ray_memos) {
            if (!m.valid || m.mask != mask || m.triggers != triggers ||
                std::memcmp(m.inputs.data(), inputs.data(), sizeof(inputs)) != 0)
                continue;
            const std::uint64_t now = changes;
            if (changed_near(m.seen_changes, m.min, m.max)) {
                m.valid = false;
                return nullptr;
            }
            for (const RayCandidate& c : m.candidates)
                if (!c.entry->collider || !(candidate(*c.entry) == c)) {
                    m.valid = false;
                    return nullptr;
                }
            m.seen_changes = now;
            return &m;
        }
        return nullptr;
    }

    void keep_ray_memo(const std::array<float, 7>& inputs, std::uint32_t mask, bool triggers, const btVector3& from,
                       const btVector3& to, bool found, const RaycastHit& hit) {
        if (ray_met_overflow) return;
        RayMemo& m = ray_memos[next_ray_memo++ % ray_memos.size()];
        m.valid = true;
        m.inputs = inputs;
        m.mask = mask;
        m.triggers = triggers;
        m.seen_changes = changes;
        m.min = from;
        m.min.setMin(to);
        m.max = from;
        m.max.setMax(to);
        m.found = found;
        if (found) m.hit = hit;
        m.candidates.assign(ray_met.begin(), ray_met.end());
    }

    bool changed_near(std::uint64_t since, const btVector3& lo, const btVector3& hi) const {
        const std::uint64_t now = changes;
        if (since > now || now - since > log_size) return true;
        for (std::uint64_t i = since; i < now; ++i) {
            const Change& c = change_log[i % log_size];
            if (c.min.x() <= hi.x() && c.max.x() >= lo.x() && c.min.y() <= hi.y() && c.max.y() >= lo.y() &&
                c.min.z() <= hi.z() && c.max.z() >= lo.z())
                return true;
        }
        return false;
    }

    // Every change queries can see, with the box it touched (a box everywhere when a shape or body
    // was rebuilt), newest last; the oldest are written over.
    struct Change {
        btVector3 min, max;
    };
    static constexpr std::uint64_t log_size = 1024;
    std::array<Change, log_size> change_log;
    std::uint64_t changes = 0;

    void log_change(const btVector3& min, const btVector3& max) { change_log[changes++ % log_size] = {min, max}; }
    void log_everywhere() {
        const btScalar big = 1e30f;
        log_change(btVector3(-big, -big, -big), btVector3(big, big, big));
    }
    void log_box_of(const btCollisionObject& o) {
        if (const btBroadphaseProxy* proxy = o.getBroadphaseHandle())
            log_change(proxy->m_aabbMin, proxy->m_aabbMax);
        else
            log_everywhere();
    }
    // A collision object is put somewhere else: where it was and where it is now are both changed.
    void move_object(btCollisionObject& o, const btTransform& pose) {
        const bool moved = !(o.getWorldTransform() == pose);
        if (moved) log_box_of(o);
        o.setWorldTransform(pose);
        world.updateSingleAabb(&o);
        StepWorld::settle(o);
        if (moved) log_box_of(o);
    }

    explicit Impl(Scene& s) : scene(s) {
        world.setGravity(btVector3(0, -9.81f, 0));
        dispatcher.setNearCallback(near_callback);
        // Room for the busiest moment of the story (under 60 pairs touching at once), so that a
        // step with more contacts than any before allocates nothing.
        pairs.reserve(128);
        touching_now.reserve(128);
        contact_events.reserve(64);
        listening.reserve(32);
        overlap_found.reserve(32);
        ray_met.reserve(ray_memo_room);
        for (RayMemo& m : ray_memos) m.candidates.reserve(ray_memo_room);
    }

    BodyEntry* body_entry(const Rigidbody* rb) {
        for (auto& b : bodies)
            if (b->rb == rb) return b.get();
        return nullptr;
    }

    ColliderEntry* entry_of(const btCollisionObject* object, int child) const {
        if (!object) return nullptr;
        auto* owner = static_cast<const void*>(object->getUserPointer());
        if (!owner) return nullptr;
        if (object->getUserIndex() == 1) {  // a body's compound: pick the child
            auto* b = static_cast<const BodyEntry*>(owner);
            if (b->parts.empty()) return nullptr;
            for (auto* p : b->parts)
                if (p->child_index == child) return p;
            return b->parts.front();
        }
        return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(owner));
    }

    // --- shapes ---

    bool build_shape(ColliderEntry& e, bool for_dynamic_body) {
        e.shape.reset();
        e.mesh_data.reset();
        const Collider& c = *e.collider;
        if (degenerate_scale(c)) return false;
        const vec3 s = glm::abs(c.transform().lossy_scale());
        if (auto* b = dynamic_cast<const BoxCollider*>(&c)) {
            const vec3 half = glm::max(glm::abs(b->size) * s * 0.5f, vec3(0.001f));
            auto box = std::make_unique<btBoxShape>(to_bt(half));
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            e.shape = std::move(box);
        } else if (auto* p = dynamic_cast<const SphereCollider*>(&c)) {
            e.shape = std::make_unique<btSphereShape>(std::max(0.001f, p->radius * std::max({s.x, s.y, s.z})));
        } else if (auto* cc = dynamic_cast<const CharacterController*>(&c)) {
            float r, cyl;
            cc->capsule_dimensions(r, cyl);
            e.shape = std::make_unique<btCapsuleShape>(r, cyl);
        } else if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
            const int axis = std::clamp(cap->direction, 0, 2);
            const float r = std::max(0.001f, cap->radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]));
            const float cyl = std::max(0.0f, cap->height * s[axis] - 2 * r);
            e.shape = std::make_unique<btCapsuleShape>(r, cyl);
        } else if (auto* m = dynamic_cast<const MeshCollider*>(&c)) {
            std::vector<vec3> v;
            std::vector<int> idx;
            if (!m->local_mesh(v, idx) || v.empty()) return false;
            const bool convex = m->convex || for_dynamic_body;
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (auto& p : v) hull->addPoint(to_bt(p * s), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                e.shape = std::move(hull);
            } else {
                e.mesh_data = std::make_unique<btTriangleMesh>();
                for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
                    e.mesh_data->addTriangle(to_bt(v[idx[i]] * s), to_bt(v[idx[i + 1]] * s), to_bt(v[idx[i + 2]] * s));
                e.shape = std::make_unique<btBvhTriangleMeshShape>(e.mesh_data.get(), true);
            }
        }
        return e.shape != nullptr;
    }

    // --- own collision objects (static colliders, triggers, characters) ---

    void remove_object(ColliderEntry& e) {
        if (e.object && e.in_world) {
            log_box_of(*e.object);
            world.removeCollisionObject(e.object.get());
        }
        e.in_world = false;
    }

    void place_object(ColliderEntry& e) {
        vec3 p;
        quat r;
        shape_pose(*e.collider, e.kind, p, r);
        if (e.in_world)
            move_object(*e.object, to_bt(p, r));
        else
            e.object->setWorldTransform(to_bt(p, r));
        e.object->setInterpolationWorldTransform(e.object->getWorldTransform());
        e.last_position = p;
        e.last_rotation = r;
        e.has_pose = true;
        take_inputs(e);
    }

    void add_object(ColliderEntry& e) {
        if (!e.shape) return;
        const bool character = dynamic_cast<CharacterController*>(e.collider) != nullptr;
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(0);
        int flags = 0, group;
        if (e.collider->is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (character || e.body) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            group = character ? group_character : group_body;
            e.object->setActivationState(DISABLE_DEACTIVATION);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            group = group_static;
            e.object->setActivationState(ISLAND_SLEEPING);
        }
        e.object->setCollisionFlags(flags);
        place_object(e);
        const int mask = group == group_static ? (group_body | group_character) : group_all;
        world.addCollisionObject(e.object.get(), group, mask);
        e.object->setUserIndex2(0);  // Bullet's first box has no contact margin: its first step works it out
        log_box_of(*e.object);
        e.in_world = true;
    }

    // --- bodies ---

    void remove_body_from_world(BodyEntry& b) {
        if (b.in_world) {
            world.removeRigidBody(b.body.get());
            log_everywhere();
        }
        b.in_world = false;
    }

    // Takes the body out of the world and empties its compound, so that none of its parts' shapes
    // is referred to; the next sync rebuilds it.
    void empty_body(BodyEntry& b) {
        remove_body_from_world(b);
        while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(0);
        b.dirty = true;
    }

    void detach_part(ColliderEntry& e) {
        BodyEntry* b = body_entry(e.body);
        if (!b) return;
        if (std::find(b->parts.begin(), b->parts.end(), &e) != b->parts.end()) {
            empty_body(*b);
            std::erase(b->parts, &e);
        }
    }

    static int body_group() { return group_body; }

    void apply_body_settings(BodyEntry& b) {
        Rigidbody& rb = *b.rb;
        b.box_valid = false;
        b.logged_valid = false;
        btRigidBody& body = *b.body;
        const bool kinematic = rb.is_kinematic;
        remove_body_from_world(b);
        btVector3 inertia(0, 0, 0);
        const float mass = std::max(rb.mass, 1e-4f);
        if (kinematic) {
            body.setMassProps(0, inertia);
            body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                   ~btCollisionObject::CF_STATIC_OBJECT);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            if (b.compound->getNumChildShapes() > 0)
                b.compound->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(1, 1, 1) * mass;
            body.setMassProps(mass, inertia);
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            body.forceActivationState(ACTIVE_TAG);
            body.activate(true);
        }
        body.updateInertiaTensor();
        // Damping per second as a fraction of velocity, applied the way Bullet applies it (per step).
        const float dt = 0.02f;
        auto damping = [&](float d) {
            const float keep = std::clamp(1.0f - d * dt, 0.0f, 1.0f);
            return keep <= 0 ? 1.0f : 1.0f - std::pow(keep, 1.0f / dt);
        };
        body.setDamping(damping(std::max(0.0f, rb.drag)), damping(std::max(0.0f, rb.angular_drag)));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        world.addRigidBody(&body, body_group(), group_all);
        log_everywhere();
        // addRigidBody sets the world's gravity on every body; take it back when the body has none.
        body.setGravity(rb.use_gravity && !kinematic ? world.getGravity() : btVector3(0, 0, 0));
        b.in_world = true;
        b.mass = rb.mass;
        b.drag = rb.drag;
        b.angular_drag = rb.angular_drag;
        b.kinematic = kinematic;
        b.gravity = rb.use_gravity;
    }

    void rebuild_body(BodyEntry& b) {
        Rigidbody& rb = *b.rb;
        b.has_inputs = false;
        const Transform& t = rb.transform();
        empty_body(b);
        b.scale = t.lossy_scale();
        if (!rb.custom_com_) {
            // The middle of the solid colliders, weighted by their volumes.
            vec3 sum(0.0f);
            float weight = 0;
            for (auto* p : b.parts) {
                if (!p->shape) continue;
                const float w = std::max(p->collider->world_volume(), 1e-6f);
                vec3 pos;
                quat rot;
                shape_pose(*p->collider, p->kind, pos, rot);
                sum += t.inverse_transform_point(pos) * w;
                weight += w;
            }
            rb.com_ = weight > 0 ? sum / weight : vec3(0.0f);
        }
        rb.com_offset_ = rb.com_ * b.scale;
        const vec3 body_pos = t.position() + t.rotation() * rb.com_offset_;
        const quat body_rot = t.rotation();
        const btTransform frame_inv = to_bt(body_pos, body_rot).inverse();
        int index = 0;
        for (auto* p : b.parts) {
            p->child_index = -1;
            if (!p->shape) continue;
            vec3 pos;
            quat rot;
            shape_pose(*p->collider, p->kind, pos, rot);
            b.compound->addChildShape(frame_inv * to_bt(pos, rot), p->shape.get());
            p->child_index = index++;
        }
        b.compound->recalculateLocalAabb();
        b.body->setCollisionShape(b.compound.get());
        b.body->setWorldTransform(to_bt(body_pos, body_rot));
        b.written_position = t.position();
        b.written_rotation = t.rotation();
        apply_body_settings(b);
        b.dirty = false;
    }

    static std::unique_ptr<BodyEntry> new_body_entry() {
        auto b = std::make_unique<BodyEntry>();
        b->parts.reserve(16);                    // room for its colliders
        b->pose_inputs.reserve(level_size * 8);  // and for its object's chain
        return b;
    }

    void create_body(Rigidbody& rb) {
        std::unique_ptr<BodyEntry> b;
        if (spare_bodies.empty()) {
            b = new_body_entry();
        } else {
            b = std::move(spare_bodies.back());
            spare_bodies.pop_back();
        }
        b->rb = &rb;
        b->compound = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b->compound.get());
        b->body = std::make_unique<btRigidBody>(info);
        b->body->setUserPointer(b.get());
        b->body->setUserIndex(1);
        b->body->setFriction(0.6f);
        b->body->setRollingFriction(0.0f);
        rb.body_ = b->body.get();
        // Pushes before the first step already meet the body's mass.
        b->body->setMassProps(rb.is_kinematic ? 0 : std::max(rb.mass, 1e-4f),
                              btVector3(1, 1, 1) * std::max(rb.mass, 1e-4f));
        const Transform& t = rb.transform();
        b->body->setWorldTransform(to_bt(t.position(), t.rotation()));
        bodies.push_back(std::move(b));
        structure_dirty = true;
    }

    // --- keeping Bullet in step with the objects ---

    void sync_structure() {
        if (!structure_dirty) return;
        structure_dirty = false;
        hearing_dirty = true;
        for (ColliderEntry* e : in_order) {
            Rigidbody* owner = nullptr;
            if (!dynamic_cast<CharacterController*>(e->collider)) {
                for (const GameObject* o = &e->collider->game_object(); o && !owner; o = o->parent()) {
                    auto* rb = o->get_component<Rigidbody>();
                    if (rb && body_entry(rb)) owner = rb;
                }
            }
            if (owner != e->body || !e->built) {
                detach_part(*e);
                remove_object(*e);
                e->object.reset();
                e->body = owner;
                e->built = false;  // rebuild below
            }
        }
        for (auto& b : bodies) {
            std::vector<ColliderEntry*>& parts = gathering_parts;
            parts.clear();
            for (ColliderEntry* e : in_order)
                if (e->body == b->rb && !e->collider->is_trigger) parts.push_back(e);
            if (parts != b->parts) {
                // Copied, not swapped: each list keeps its own room, so a body gaining a part in the
                // middle of a chapter does not take a smaller list from another.
                b->parts.assign(parts.begin(), parts.end());
                b->dirty = true;
            }
        }
    }

    // The collider's inputs as they stand now, and the scale they make.
    static void take_inputs(ColliderEntry& e) {
        gather_pose_inputs(*e.collider, e.kind, e.pose_inputs);
        e.scale = glm::abs(e.collider->transform().lossy_scale());
        e.has_inputs = true;
    }

    static ShapeKey current_key(ColliderEntry& e) {
        if (e.kind == ShapeKind::mesh) {
            const std::string& name = static_cast<const MeshCollider&>(*e.collider).mesh;
            if (name != e.mesh_name) {
                e.mesh_name = name;
                e.mesh_hash = float(std::hash<std::string>{}(name) % 65536);
            }
        }
        return shape_key(*e.collider, e.kind, e.scale, e.mesh_hash);
    }

    void sync_shapes() {
        const std::size_t n = in_order.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The entries and what they point at lie all over the heap: ask for the next ones early.
            if (i + 2 < n) __builtin_prefetch(in_order[i + 2]);
            if (i + 1 < n) {
                __builtin_prefetch(in_order[i + 1]->collider);
                __builtin_prefetch(in_order[i + 1]->pose_inputs.data());
            }
            ColliderEntry* e = in_order[i];
            e->inputs_changed = !e->has_inputs || !pose_inputs_are(*e->collider, e->kind, e->pose_inputs);
            if (e->inputs_changed) take_inputs(*e);
            const ShapeKey key = current_key(*e);
            if (e->built && same_key(key, e->key)) continue;
            // The body's compound refers to the old shape: take it out before the shape goes.
            if (BodyEntry* b = body_entry(e->body)) empty_body(*b);
            remove_object(*e);
            e->object.reset();
            e->key = key;
            e->built = true;
            hearing_dirty = true;  // a collider may have become a part of its body, or stopped being one
            const bool part = e->body && !e->collider->is_trigger;
            const bool dynamic_body = part && !e->body->is_kinematic;
            build_shape(*e, dynamic_body);
            if (part) {
                BodyEntry* b = body_entry(e->body);
                if (std::find(b->parts.begin(), b->parts.end(), e) == b->parts.end()) b->parts.push_back(e);
                b->dirty = true;
            } else {
                add_object(*e);
            }
        }
    }

    void sync_bodies() {
        for (auto& b : bodies) {
            Rigidbody& rb = *b->rb;
            if (b->dirty) {
                rebuild_body(*b);
                continue;
            }
            if (b->mass != rb.mass || b->drag != rb.drag || b->angular_drag != rb.angular_drag ||
                b->kinematic != int(rb.is_kinematic) || b->gravity != int(rb.use_gravity)) {
                const bool kinematic_changed = b->kinematic != int(rb.is_kinematic);
                apply_body_settings(*b);
                // A concave mesh cannot be dynamic: its shape changes with the body's kind.
                if (kinematic_changed)
                    for (auto* p : b->parts)
                        if (p->kind == ShapeKind::mesh) p->built = false;
            }
            if (!b->has_inputs || !chain_is(rb.game_object(), b->pose_inputs)) {
                const Transform& t = rb.transform();
                b->position = t.position();
                b->rotation = t.rotation();
                gather_chain(rb.game_object(), b->pose_inputs);
                b->has_inputs = true;
            }
            const vec3 pos = b->position;
            const quat rot = b->rotation;
            const btTransform pose = to_bt(pos + rot * rb.com_offset_, rot);
            if (rb.is_kinematic) {
                // Bullet takes the kinematic body's velocity from the move since the last step.
                b->body->setWorldTransform(pose);
            } else if (glm::any(glm::notEqual(pos, b->written_position)) ||
                       glm::any(glm::notEqual(rot, b->written_rotation))) {
                // A script moved the object: the body goes there, keeping its velocity.
                b->body->setWorldTransform(pose);
                b->body->setInterpolationWorldTransform(pose);
                b->body->activate(true);
                b->written_position = pos;
                b->written_rotation = rot;
            }
            if (b->in_world) update_box(*b);
        }
        log_body_moves();
    }

    // The step brings every box up to date with the pose it starts from; in between, a body that
    // has not moved since its box was worked out keeps it.
    void update_box(BodyEntry& b) {
        const btRigidBody& body = *b.body;
        if (b.box_valid && body.getWorldTransform() == b.box_pose &&
            body.getInterpolationWorldTransform() == b.box_interpolation)
            return;
        world.updateSingleAabb(b.body.get());
        b.box_valid = true;
        b.box_pose = body.getWorldTransform();
        b.box_interpolation = body.getInterpolationWorldTransform();
    }

    // A body counts as changed where it stood (its box in the broadphase and its shape) and where it
    // stands now; bodies that stay put are not logged.
    void log_body_moves() {
        for (auto& b : bodies) {
            if (!b->in_world) continue;
            const btTransform& pose = b->body->getWorldTransform();
            const btBroadphaseProxy* proxy = b->body->getBroadphaseHandle();
            if (!proxy) continue;
            if (b->logged_valid && pose == b->logged_pose && proxy->m_aabbMin == b->logged_proxy_min &&
                proxy->m_aabbMax == b->logged_proxy_max)
                continue;  // the same pose and box as last time: the shape's box is the same too
            b->logged_valid = true;
            b->logged_proxy_min = proxy->m_aabbMin;
            b->logged_proxy_max = proxy->m_aabbMax;
            btVector3 min, max;
            b->body->getCollisionShape()->getAabb(pose, min, max);
            min.setMin(proxy->m_aabbMin);
            max.setMax(proxy->m_aabbMax);
            if (pose == b->logged_pose && min == b->logged_min && max == b->logged_max) continue;
            btVector3 all_min = min, all_max = max;
            all_min.setMin(b->logged_min);
            all_max.setMax(b->logged_max);
            log_change(all_min, all_max);
            b->logged_pose = pose;
            b->logged_min = min;
            b->logged_max = max;
        }
    }

    // Static colliders stay where they are nearly always: reading their inputs is far cheaper than
    // working the pose out through the parent chain's matrices every step.
    void sync_poses() {
        for (ColliderEntry* e : in_order) {
            if (!e->object || !e->in_world) continue;
            if (e->has_pose && !e->inputs_changed) continue;
            vec3 p;
            quat r;
            shape_pose(*e->collider, e->kind, p, r);
            if (e->has_pose && p == e->last_position && r == e->last_rotation) continue;
            move_object(*e->object, to_bt(p, r));
            e->last_position = p;
            e->last_rotation = r;
        }
    }

    static long frame_now() { return Engine::exists() ? Engine::get().clock().frame_count : -1; }

    // Queries see the colliders as they stood at the frame's first query, or at the last step,
    // and whatever was switched on or off since: poses are not gathered again for every query.
    void sync_for_query() {
        if (structure_dirty || synced_frame != frame_now()) sync();
    }

    void sync() {
        synced_frame = frame_now();
        sync_structure();
        sync_shapes();
        sync_hearing();
        sync_bodies();
        sync_poses();
    }

    static bool object_hears(const GameObject& o) {
        for (auto& c : o.components())
            if (c->type().has_trigger_hooks) return true;
        return false;
    }

    void sync_hearing() {
        const std::uint64_t generation = scene.component_generation();
        if (!hearing_dirty && generation == hearing_generation) return;
        hearing_dirty = false;
        hearing_generation = generation;
        if (!hearing_changed)
            for (ColliderEntry* e : in_order) e->side_heard_at_last_step = e->side_hears;
        hearing_changed = true;
        for (auto& b : bodies) b->hears = false;
        for (ColliderEntry* e : in_order) {
            e->hears = object_hears(e->collider->game_object()) || (e->body && object_hears(e->body->game_object()));
            if (BodyEntry* b = e->object ? nullptr : body_entry(e->body)) b->hears |= e->hears;
        }
        for (ColliderEntry* e : in_order) {
            const BodyEntry* b = e->object ? nullptr : body_entry(e->body);
            e->side_hears = b ? b->hears : e->hears;
        }
    }

    // After a step: what it went by is what the next one compares with.
    void step_heard() {
        if (!hearing_changed) return;
        hearing_changed = false;
        for (ColliderEntry* e : in_order) e->side_heard_at_last_step = e->side_hears;
    }

    void write_back() {
        for (auto& b : bodies) {
            if (b->rb->is_kinematic || !b->in_world || !b->body->isActive()) continue;
            const btTransform& pose = b->body->getWorldTransform();
            const quat rot = glm::normalize(to_quat(pose.getRotation()));
            const vec3 pos = to_vec3(pose.getOrigin()) - rot * b->rb->com_offset_;
            Transform& t = b->rb->transform();
            t.set_rotation(rot);
            t.set_position(pos);
            b->written_position = t.position();
            b->written_rotation = t.rotation();
        }
    }

    // --- contact events ---

    static bool moves(const ColliderEntry& e) {
        return e.body || dynamic_cast<const CharacterController*>(e.collider) != nullptr;
    }
    static bool dynamic(const ColliderEntry& e) { return e.body && !e.body->is_kinematic; }

    // Every touching pair once, in key order; of the contacts of one pair, the first found counts.
    void collect_pairs(std::vector<PairState>& out) {
        out.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                ColliderEntry* a = entry_of(m->getBody0(), pt.m_index0);
                ColliderEntry* b = entry_of(m->getBody1(), pt.m_index1);
                if (!a || !b || a == b) continue;
                if (a->body && a->body == b->body) continue;
                const bool trigger = a->collider->is_trigger || b->collider->is_trigger;
                if (pt.getDistance() > (trigger ? 0.0f : touch_distance)) continue;
                if (trigger ? !(moves(*a) || moves(*b)) : !(dynamic(*a) || dynamic(*b))) continue;
                PairState s{
                    {}, out.size(), a, b, trigger, to_vec3(pt.getPositionWorldOnB()), to_vec3(pt.m_normalWorldOnB)};
                if (a->serial > b->serial) {
                    std::swap(s.a, s.b);
                    s.normal_on_b = -s.normal_on_b;
                }
                s.key = {s.a->serial, s.b->serial};
                out.push_back(s);
            }
        }
        std::sort(out.begin(), out.end(), [](const PairState& x, const PairState& y) {
            return x.key != y.key ? x.key < y.key : x.order < y.order;
        });
        out.erase(std::unique(out.begin(), out.end(),
                              [](const PairState& x, const PairState& y) { return x.key == y.key; }),
                  out.end());
    }

    // Tells the components of the objects that hear about a collider's contacts: its own, and its
    // body's if that is another. Each object's list is taken before its first handler runs.
    template <class F>
    void tell(const ColliderEntry& e, F&& hook) {
        GameObject* const own = &e.collider->game_object();
        GameObject* const body = e.body && &e.body->game_object() != own ? &e.body->game_object() : nullptr;
        // A handler that sets off another step's report gets a list of its own.
        std::vector<Component*> components = std::move(listening);
        for (GameObject* o : {own, body}) {
            if (!o) continue;
            components.clear();
            for (auto& c : o->components()) components.push_back(c.get());
            for (Component* c : components)
                if (c->is_active_and_enabled()) hook(*c);
        }
        components.clear();
        listening = std::move(components);
    }

    bool alive(const Collider* c) const { return by_collider.count(c) != 0; }

    Collision collision_for(const ColliderEntry& self, const ColliderEntry& other, vec3 point,
                            vec3 normal_toward_self) {
        Collision col;
        col.collider = other.collider;
        col.rigidbody = other.body;
        col.game_object = &other.collider->game_object();
        col.point = point;
        col.normal = normal_toward_self;
        const vec3 v_self = self.body ? self.body->point_velocity(point) : vec3(0.0f);
        const vec3 v_other = other.body ? other.body->point_velocity(point) : vec3(0.0f);
        col.relative_velocity = v_other - v_self;
        return col;
    }

    static bool has_pair(const std::vector<PairState>& list, const PairState& p) {
        const auto it = std::lower_bound(list.begin(), list.end(), p.key,
                                         [](const PairState& x, const auto& key) { return x.key < key; });
        return it != list.end() && it->key == p.key;
    }

    // A trigger pair that nobody heard at the last step was not worked out then: touching now, it may
    // have been touching all along, as Bullet would have found, and it is no news to a component that
    // has just begun to hear.
    static bool was_skipped(const PairState& p) {
        return p.trigger && !p.a->side_heard_at_last_step && !p.b->side_heard_at_last_step;
    }

    void report_contacts() {
        collect_pairs(touching_now);
        // Taken out while the handlers run, so that one setting off another report cannot pull the
        // list from under this one.
        std::vector<ContactEvent> events = std::move(contact_events);
        events.clear();
        for (const PairState& state : touching_now)
            if (!has_pair(pairs, state) && !was_skipped(state)) events.push_back({true, state});
        for (const PairState& state : pairs)
            if (state.trigger && !has_pair(touching_now, state)) events.push_back({false, state});
        pairs.swap(touching_now);
        // Handlers may disable, destroy or move anything: check each side before telling it.
        for (auto& ev : events) {
            ColliderEntry* a = ev.pair.a;
            ColliderEntry* b = ev.pair.b;
            Collider* ca = a->collider;
            Collider* cb = b->collider;
            if (!alive(ca) || !alive(cb)) continue;
            if (ev.pair.trigger) {
                tell(*a, [&](Component& c) {
                    if (alive(cb)) ev.enter ? c.on_trigger_enter(*cb) : c.on_trigger_exit(*cb);
                });
                if (!alive(ca) || !alive(cb)) continue;
                tell(*b, [&](Component& c) {
                    if (alive(ca)) ev.enter ? c.on_trigger_enter(*ca) : c.on_trigger_exit(*ca);
                });
            } else {
                const Collision for_a = collision_for(*a, *b, ev.pair.point, ev.pair.normal_on_b);
                const Collision for_b = collision_for(*b, *a, ev.pair.point, -ev.pair.normal_on_b);
                tell(*a, [&](Component& c) {
                    if (alive(cb)) c.on_collision_enter(for_a);
                });
                if (!alive(ca) || !alive(cb)) continue;
                tell(*b, [&](Component& c) {
                    if (alive(ca)) c.on_collision_enter(for_b);
                });
            }
        }
        events.clear();
        contact_events = std::move(events);
    }

    void forget_pairs_of(const ColliderEntry* e) {
        std::erase_if(pairs, [&](const PairState& p) { return p.a == e || p.b == e; });
    }

    void overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask, bool see_triggers,
                 std::vector<Collider*>& out);

    void wake_all_bodies() {
        for (auto& b : bodies)
            if (b->in_world && !b->rb->is_kinematic) b->body->activate(true);
    }
};

// --- queries ---

namespace {

struct RayFilter {
    const PhysicsWorld::Impl* impl;
    LayerMask mask;
    bool triggers;
    const Rigidbody* ignore_body;

    bool accepts(const ColliderEntry* e) const {
        if (!e || !e->collider->is_active_and_enabled()) return false;
        if (e->collider->is_trigger && !triggers) return false;
        if (ignore_body && e->body == ignore_body) return false;
        return mask.contains(e->collider->game_object().layer);
    }

    // Whether anything the query meets on this object could be accepted: what would be turned away
    // whatever was met is left out before the query works on its shape (triggers a ground probe
    // does not see, a wheel's own chair).
    bool may_accept(const btCollisionObject* object) const {
        if (!object || !object->getUserPointer()) return false;
        if (object->getUserIndex() == 1)  // a body's compound: its parts are told apart per hit
            return !ignore_body || static_cast<const BodyEntry*>(object->getUserPointer())->rb != ignore_body;
        return accepts(static_cast<const ColliderEntry*>(object->getUserPointer()));
    }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayFilter filter;
    btVector3 from, to;
    ColliderEntry* entry = nullptr;
    btVector3 normal;
    PhysicsWorld::Impl* noting = nullptr;  // notes what the ray crosses, for its memo

    RayCallback(RayFilter f, btVector3 a, btVector3 b) : filter(f), from(a), to(b) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (noting && object) noting->ray_meets(*object);
        return filter.may_accept(object);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        const int child =
            r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* e = filter.impl->entry_of(r.m_collisionObject, child);
        if (!filter.accepts(e)) return m_closestHitFraction;
        const btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A ray from inside a shape does not hit it.
        if (r.m_hitFraction <= 0 || n.dot(to - from) >= 0) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        entry = e;
        normal = n;
        return r.m_hitFraction;
    }
};

// Casts the callback's ray (from `origin` along `dir` for `reach`) and reads its nearest hit.
bool cast_ray(btCollisionWorld& world, RayCallback& cb, vec3 origin, vec3 dir, float reach, RaycastHit& hit) {
    world.rayTest(cb.from, cb.to, cb);
    if (!cb.entry) return false;
    hit.distance = cb.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(to_vec3(cb.normal));
    hit.collider = cb.entry->collider;
    hit.rigidbody = cb.entry->body;
    hit.game_object = &cb.entry->collider->game_object();
    return true;
}

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld::Impl* impl;
    const Collider* ignore;
    btVector3 direction;
    ColliderEntry* entry = nullptr;
    btVector3 normal, point;

    SweepCallback(const PhysicsWorld::Impl* i, const Collider* ig, btVector3 dir)
        : impl(i), ignore(ig), direction(dir) {}

    // What addSingleResult would turn away is left out before the shapes are swept: a character's
    // sweep starts inside its own capsule, and Bullet measures that overlap the slow way (hundreds
    // of microseconds a sweep) only for the hit to be thrown away.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object || !object->getUserPointer()) return false;
        if (object->getUserIndex() == 1) return true;  // a body's compound: its parts are told apart per hit
        const Collider* c = static_cast<const ColliderEntry*>(object->getUserPointer())->collider;
        return c != ignore && !c->is_trigger && c->is_active_and_enabled();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
        const int child =
            r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* e = impl->entry_of(r.m_hitCollisionObject, child);
        if (!e || e->collider == ignore || e->collider->is_trigger || !e->collider->is_active_and_enabled())
            return m_closestHitFraction;
        btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() < 1e-12f) return m_closestHitFraction;
        n.normalize();
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;  // sliding along or moving away
        m_closestHitFraction = r.m_hitFraction;
        entry = e;
        normal = n;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& [serial, e] : impl_->colliders) impl_->remove_object(*e);
    for (auto& b : impl_->bodies) {
        impl_->remove_body_from_world(*b);
        b->rb->body_ = nullptr;
    }
}

vec3 PhysicsWorld::gravity() const { return to_vec3(impl_->world.getGravity()); }

void PhysicsWorld::set_gravity(vec3 g) {
    impl_->world.setGravity(to_bt(g));
    for (auto& b : impl_->bodies) b->gravity = -1;  // re-applied at the next sync
}

bool PhysicsWorld::raycast(vec3 origin, vec3 direction, RaycastHit& hit, float max_distance, LayerMask mask,
                           QueryTriggers triggers) {
    const float len = glm::length(direction);
    if (!(len > 0) || !(max_distance > 0)) return false;
    impl_->sync_for_query();
    const float reach = std::min(max_distance, default_ray_length);
    const vec3 dir = direction / len;
    const bool see_triggers =
        triggers == QueryTriggers::collide || (triggers == QueryTriggers::use_global && queries_hit_triggers);
    const std::array<float, 7> inputs{origin.x, origin.y, origin.z, dir.x, dir.y, dir.z, reach};
    if (const Impl::RayMemo* memo = impl_->ray_memo(inputs, mask.bits, see_triggers)) {
        if (memo->found) hit = memo->hit;
        return memo->found;
    }
    RayCallback cb({impl_.get(), mask, see_triggers, nullptr}, to_bt(origin), to_bt(origin + dir * reach));
    impl_->ray_met.clear();
    impl_->ray_met_overflow = false;
    cb.noting = impl_.get();
    const bool found = cast_ray(impl_->world, cb, origin, dir, reach, hit);
    impl_->keep_ray_memo(inputs, mask.bits, see_triggers, cb.from, cb.to, found, hit);
    return found;
}

bool PhysicsWorld::raycast_ground(vec3 origin, vec3 direction, float max_distance, const Rigidbody* ignore,
                                  RaycastHit& hit) {
    const float len = glm::length(direction);
    if (!(len > 0) || !(max_distance > 0)) return false;
    const vec3 dir = direction / len;
    RayCallback cb({impl_.get(), LayerMask::everything(), false, ignore}, to_bt(origin),
                   to_bt(origin + dir * max_distance));
    return cast_ray(impl_->world, cb, origin, dir, max_distance, hit);
}

// Every collider the probe shape, standing at `pose`, overlaps, in the order they were enabled.
void PhysicsWorld::Impl::overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask, bool see_triggers,
                                 std::vector<Collider*>& out) {
    sync_for_query();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    struct Callback : btCollisionWorld::ContactResultCallback {
        RayFilter filter;
        const btCollisionObject* probe;
        std::vector<ColliderEntry*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.may_accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int index0,
                                 const btCollisionObjectWrapper* b, int, int index1) override {
            if (cp.getDistance() > 0) return 0;
            const bool probe_is_a = a->getCollisionObject() == probe;
            ColliderEntry* e = filter.impl->entry_of(probe_is_a ? b->getCollisionObject() : a->getCollisionObject(),
                                                     probe_is_a ? index1 : index0);
            if (filter.accepts(e) && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
            return 0;
        }
    } cb;
    cb.filter = {this, mask, see_triggers, nullptr};
    cb.probe = &probe;
    cb.found = std::move(overlap_found);
    cb.found.clear();
    world.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
    out.clear();
    for (auto* e : cb.found) out.push_back(e->collider);
    overlap_found = std::move(cb.found);
}

bool PhysicsWorld::sees_triggers(QueryTriggers triggers) const {
    return triggers == QueryTriggers::collide || (triggers == QueryTriggers::use_global && queries_hit_triggers);
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    std::vector<Collider*> found;
    impl_->overlap(sphere, to_bt(center, quat(1, 0, 0, 0)), mask, sees_triggers(triggers), found);
    return found;
}

std::vector<Collider*> PhysicsWorld::overlap_box(vec3 center, vec3 half_extents, quat rotation, LayerMask mask,
                                                 QueryTriggers triggers) {
    std::vector<Collider*> found;
    overlap_box(center, half_extents, rotation, found, mask, triggers);
    return found;
}

void PhysicsWorld::overlap_box(vec3 center, vec3 half_extents, quat rotation, std::vector<Collider*>& found,
                               LayerMask mask, QueryTriggers triggers) {
    btBoxShape box(to_bt(glm::max(glm::abs(half_extents), vec3(1e-4f))));
    box.setMargin(0);
    impl_->overlap(box, to_bt(center, rotation), mask, sees_triggers(triggers), found);
}

bool PhysicsWorld::sweep(const btConvexShape& shape, vec3 from, vec3 to, const Collider* ignore, SweepHit& hit) {
    if (from == to) return false;
    SweepCallback cb(impl_.get(), ignore, to_bt(glm::normalize(to - from)));
    const btTransform a = to_bt(from, quat(1, 0, 0, 0)), b = to_bt(to, quat(1, 0, 0, 0));
    impl_->world.convexSweepTest(&shape, a, b, cb, 0);
    if (!cb.entry) return false;
    hit.fraction = cb.m_closestHitFraction;
    hit.normal = to_vec3(cb.normal);
    hit.point = to_vec3(cb.point);
    hit.collider = cb.entry->collider;
    return true;
}

// --- the step ---

void PhysicsWorld::fixed_step(float dt) {
    sync();
    impl_->wheel_bodies.clear();
    for (const WheelCollider* w : impl_->wheels)
        impl_->wheel_bodies.push_back(w->is_active_and_enabled() ? w->game_object().get_component_in_parent<Rigidbody>()
                                                                 : nullptr);
    impl_->wheels_running = true;
    for (std::size_t i = 0; i < impl_->wheels.size(); ++i) impl_->wheels[i]->simulate(*this, dt);
    impl_->wheels_running = false;
    impl_->world.stepSimulation(dt, 0);
    impl_->log_body_moves();
    impl_->write_back();
    impl_->report_contacts();
    impl_->step_heard();
}

// --- registration ---

namespace {

// The floats a collider's pose inputs take: a head, a capsule's axis, ten for each object up its chain.
std::size_t pose_inputs_size_at(const GameObject& object) {
    std::size_t n = 8;
    for (const GameObject* o = &object; o; o = o->parent()) n += 10;
    return n;
}

std::size_t pose_inputs_size(const Collider& c) { return pose_inputs_size_at(c.game_object()); }

}  // namespace

void PhysicsWorld::make_room_for(const Collider& c) {
    Impl& w = *impl_;
    // A spare entry, kept in its map nodes with its room for the pose inputs.
    auto entry = w.colliders.extract(w.colliders.emplace(0, std::make_unique<ColliderEntry>()).first);
    auto index = w.by_collider.extract(w.by_collider.emplace(nullptr, nullptr).first);
    // Every kept entry has room for a collider on the scene's deepest object and two levels more
    // (the story moves some objects under others before their colliders come), so any serves any.
    if (w.pose_room == 0)
        for (const auto& o : w.scene.objects()) w.pose_room = std::max(w.pose_room, pose_inputs_size_at(*o) + 20);
    w.pose_room = std::max(w.pose_room, pose_inputs_size(c) + 20);
    entry.mapped()->pose_inputs.reserve(w.pose_room);
    w.spare_entries.push_back(std::move(entry));
    w.spare_index.push_back(std::move(index));
    const std::size_t room = w.colliders.size() + w.spare_entries.size();
    if (w.in_order.capacity() < room) w.in_order.reserve(std::max(room, 2 * w.in_order.capacity()));
}

void PhysicsWorld::add_collider(Collider& c) {
    Impl& w = *impl_;
    if (w.by_collider.count(&c)) return;
    if (w.spare_entries.empty()) make_room_for(c);
    // The latest spare whose pose list has room enough (one left by a shallower collider may not).
    const std::size_t need = pose_inputs_size(c);
    for (std::size_t i = w.spare_entries.size(); i-- > 0;)
        if (w.spare_entries[i].mapped()->pose_inputs.capacity() >= need) {
            std::swap(w.spare_entries[i], w.spare_entries.back());
            break;
        }
    auto entry = std::move(w.spare_entries.back());
    w.spare_entries.pop_back();
    auto index = std::move(w.spare_index.back());
    w.spare_index.pop_back();
    ColliderEntry* e = entry.mapped().get();
    e->collider = &c;
    e->kind = kind_of(c);
    e->serial = w.next_serial++;
    e->pose_inputs.reserve(need);  // nothing to do when the kept room is enough
    entry.key() = e->serial;
    index.key() = &c;
    index.mapped() = e;
    w.by_collider.insert(std::move(index));
    w.colliders.insert(std::move(entry));
    w.in_order.push_back(e);  // the newest serial goes last
    w.structure_dirty = true;
}

void PhysicsWorld::remove_collider(Collider& c) {
    Impl& w = *impl_;
    auto it = w.by_collider.find(&c);
    if (it == w.by_collider.end()) return;
    ColliderEntry* e = it->second;
    w.detach_part(*e);
    w.remove_object(*e);
    w.forget_pairs_of(e);
    auto index = w.by_collider.extract(it);
    auto entry = w.colliders.extract(e->serial);
    w.in_order.erase(std::lower_bound(w.in_order.begin(), w.in_order.end(), e->serial,
                                      [](const ColliderEntry* x, std::uint64_t serial) { return x->serial < serial; }));
    // The entry is kept for the next collider switched on, as new but for its lists' room.
    std::vector<float> inputs = std::move(e->pose_inputs);
    inputs.clear();
    *e = ColliderEntry{};
    e->pose_inputs = std::move(inputs);
    w.spare_entries.push_back(std::move(entry));
    w.spare_index.push_back(std::move(index));
    w.structure_dirty = true;
    w.wake_all_bodies();
}

void PhysicsWorld::make_room_for_body() {
    Impl& w = *impl_;
    ++w.body_room;
    w.bodies.reserve(w.body_room);
    w.spare_bodies.reserve(w.body_room);
    w.spare_bodies.push_back(Impl::new_body_entry());
}

void PhysicsWorld::add_body(Rigidbody& rb) {
    if (impl_->body_entry(&rb)) return;
    impl_->create_body(rb);
}

void PhysicsWorld::remove_body(Rigidbody& rb) {
    auto& bodies = impl_->bodies;
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& b) { return b->rb == &rb; });
    if (it == bodies.end()) return;
    BodyEntry& b = **it;
    impl_->remove_body_from_world(b);
    for (auto& [serial, e] : impl_->colliders)
        if (e->body == &rb) {
            impl_->remove_object(*e);
            e->object.reset();
            e->body = nullptr;
            e->built = false;
            impl_->forget_pairs_of(e.get());
        }
    rb.body_ = nullptr;
    // The entry is kept for the next body switched on, as new but for its part list's room. Bullet's
    // body goes before the shape it refers to, as when an entry is destroyed.
    std::unique_ptr<BodyEntry> kept = std::move(*it);
    bodies.erase(it);
    std::vector<ColliderEntry*> parts = std::move(kept->parts);
    std::vector<float> inputs = std::move(kept->pose_inputs);
    parts.clear();
    inputs.clear();
    kept->body.reset();
    kept->compound.reset();
    *kept = BodyEntry{};
    kept->parts = std::move(parts);
    kept->pose_inputs = std::move(inputs);
    impl_->spare_bodies.push_back(std::move(kept));
    impl_->structure_dirty = true;
}

void PhysicsWorld::body_changed(Rigidbody& rb) {
    if (BodyEntry* b = impl_->body_entry(&rb)) b->dirty = true;
}

void PhysicsWorld::add_wheel(WheelCollider& w) {
    if (std::find(impl_->wheels.begin(), impl_->wheels.end(), &w) == impl_->wheels.end()) {
        impl_->wheels.push_back(&w);
        impl_->wheel_bodies.reserve(impl_->wheels.size());
    }
}

void PhysicsWorld::remove_wheel(WheelCollider& w) { std::erase(impl_->wheels, &w); }

int PhysicsWorld::wheels_under(const Rigidbody& body) const {
    if (impl_->wheels_running) return int(std::count(impl_->wheel_bodies.begin(), impl_->wheel_bodies.end(), &body));
    int n = 0;
    for (const WheelCollider* w : impl_->wheels)
        if (w->is_active_and_enabled() && w->game_object().get_component_in_parent<Rigidbody>() == &body) ++n;
    return n;
}

bool PhysicsWorld::is_registered(const Collider* c) const { return impl_->alive(c); }

void PhysicsWorld::sync() { impl_->sync(); }
void PhysicsWorld::sync_for_query() { impl_->sync_for_query(); }

void PhysicsWorld::sync_pose(Collider& c) {
    auto it = impl_->by_collider.find(&c);
    if (it == impl_->by_collider.end() || !it->second->object || !it->second->in_world) return;
    ColliderEntry& e = *it->second;
    // A character standing still is put back where it stands every frame: nothing to do.
    if (e.has_pose && e.has_inputs && pose_inputs_are(c, e.kind, e.pose_inputs)) return;
    impl_->place_object(e);
}

std::uint64_t PhysicsWorld::changes() const { return impl_->changes; }

bool PhysicsWorld::changed_near(std::uint64_t since, vec3 min, vec3 max) const {
    return impl_->changed_near(since, to_bt(min), to_bt(max));
}

btCollisionWorld& PhysicsWorld::bullet() { return impl_->world; }

Collider* PhysicsWorld::collider_of(const btCollisionObject* object, int child_index) const {
    ColliderEntry* e = impl_->entry_of(object, child_index);
    return e ? e->collider : nullptr;
}

}  // namespace vid
