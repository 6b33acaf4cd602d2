#pragma once
// The scene's navigation mesh and the agents that walk on it. The mesh is built with Recast from
// the scene's static solid colliders the first time anything needs it (after every object of the
// loaded scene has woken; a scene's NavMeshSettings starts that work ahead, see prepare()); agents
// are moved by Detour every frame, before the components' update.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/scene/scene.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace vid {

class NavMeshAgent;
struct NavPolygons;

// Optional, one per scene: how the mesh is cut. Without it the defaults below hold.
class NavMeshSettings : public Component {
public:
    float agent_radius = 0.3f;
    float agent_height = 1.8f;
    float max_climb = 0.4f;
    float max_slope = 45.0f;  // degrees
    float cell_size = 0.1f;
    float cell_height = 0.05f;

    void start() override;
};

class Navigation : public SceneService {
public:
    explicit Navigation(Scene& scene);
    ~Navigation() override;

    // Starts building the mesh on a worker thread from the colliders as they stand now. The first
    // ensure_built takes that mesh if the colliders still stand the same and builds anew if not, so
    // the mesh is the same either way; only the main thread's wait is saved.
    void prepare();
    // Builds the mesh if it has not been built; false when the scene has nothing to walk on.
    bool ensure_built();
    // Builds it again from the colliders as they are now.
    bool rebuild();
    bool built() const;
    int polygon_count() const;

    // Meshes baked from the same colliders are taken from content/nav/ (baked_nav_mesh.h); the
    // baker itself, and tests that compare, build them.
    static inline bool use_baked_meshes = true;
    static std::string baked_path(const std::string& content_root, const std::string& scene);
    // For the baker: Recast's polygons of the colliders as prepare() found them, and their key;
    // false when the scene was not prepared or has nothing to walk on.
    bool bake(std::uint64_t& key, NavPolygons& polygons) const;
    // The key of the colliders as prepare() found them (0 when it did not run).
    std::uint64_t prepared_key() const;
    // The mesh in use came from the scene's baked file.
    bool baked() const;
    // A digest of the mesh in use (0 when there is none): the same mesh gives the same digest.
    std::uint64_t mesh_fingerprint() const;

    // The nearest point of the mesh within `max_distance` (horizontally) of `point`.
    bool sample_position(vec3 point, float max_distance, vec3& on_mesh);
    // The corners of the shortest path; `complete` is false when the goal cannot be reached and the
    // path ends at the reachable point nearest to it.
    bool find_path(vec3 from, vec3 to, std::vector<vec3>& corners, bool& complete);

    void before_update() override;

    // --- used by the agents ---
    void add_agent(NavMeshAgent& a);
    void remove_agent(NavMeshAgent& a);
    dtNavMeshQuery* query() const;
    const dtQueryFilter& filter() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vid
