#include "engine/nav/navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"

namespace vid {

namespace {

constexpr unsigned short walkable_flag = 1;
constexpr int max_query_path = 256;

struct MeshInput {
    std::vector<float> vertices;
    std::vector<int> triangles;
    bool operator==(const MeshInput&) const = default;
};

// Every static solid collider's triangles: what the agents walk on and walk around.
MeshInput gather(Scene& scene) {
    MeshInput in;
    std::vector<vec3> v;
    std::vector<int> idx;
    for (Collider* c : scene.find_components<Collider>()) {
        if (!c->is_active_and_enabled() || c->is_trigger || dynamic_cast<CharacterController*>(c)) continue;
        if (c->attached_rigidbody()) continue;
        c->world_triangles(v, idx);
    }
    for (vec3 p : v) in.vertices.insert(in.vertices.end(), {p.x, p.y, p.z});
    in.triangles = std::move(idx);
    return in;
}

// How the mesh is cut: the scene's NavMeshSettings, or their defaults.
struct Cut {
    float agent_radius, agent_height, max_climb, max_slope, cell_size, cell_height;
    bool operator==(const Cut&) const = default;
};

Cut cut_of(Scene& scene) {
    NavMeshSettings defaults;
    const NavMeshSettings* s = scene.find_component<NavMeshSettings>();
    if (!s) s = &defaults;
    return {s->agent_radius, s->agent_height, s->max_climb, s->max_slope, s->cell_size, s->cell_height};
}

template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* x) : p(x) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

// What one build made: Detour's mesh and its query, or why there are none (told on the main
// thread: a build may run on a worker).
struct Built {
    enum class Problem { none, no_colliders, too_large, agent_too_large, nothing_walkable, too_many_vertices };
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int polygons = 0;
    Problem problem = Problem::none;
    float cell_size = 0;
};

void free_built(Built& b) {
    dtFreeNavMeshQuery(b.query);
    dtFreeNavMesh(b.mesh);
    b.query = nullptr;
    b.mesh = nullptr;
}

void report(const Built& b) {
    switch (b.problem) {
    case Built::Problem::none: break;
    case Built::Problem::no_colliders: log("navigation: the scene has no static colliders to walk on"); break;
    case Built::Problem::too_large: log("navigation: the scene is too large for cells of ", b.cell_size, " m"); break;
    case Built::Problem::agent_too_large:
        log("navigation: the agent is too large for cells of ", b.cell_size, " m");
        break;
    case Built::Problem::nothing_walkable: log("navigation: nothing in the scene is walkable"); break;
    case Built::Problem::too_many_vertices: log("navigation: the mesh could not be made (too many vertices?)"); break;
    }
}

// Builds the mesh from `in` with Recast and Detour alone (their allocations, no scene, no log), so
// that it may run on a worker thread. `areas` holds a byte per triangle.
Built build_mesh(const MeshInput& in, const Cut& s, std::vector<unsigned char>& areas) {
    Built out;
    const int nv = int(in.vertices.size() / 3), nt = int(in.triangles.size() / 3);
    if (nt == 0) {
        out.problem = Built::Problem::no_colliders;
        return out;
    }
    rcConfig cfg{};
    cfg.cs = std::max(s.cell_size, 0.01f);
    cfg.ch = std::max(s.cell_height, 0.01f);
    cfg.walkableSlopeAngle = std::clamp(s.max_slope, 0.0f, 89.0f);
    out.cell_size = cfg.cs;
    rcCalcBounds(in.vertices.data(), nv, cfg.bmin, cfg.bmax);
    // Counted in floats first: a count past the int range would not survive Recast's own
    // rounding to int, and content can place colliders and size agents as it likes.
    const float cells = (cfg.bmax[0] - cfg.bmin[0]) / cfg.cs * ((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs);
    if (!(cells <= 4000.0f * 4000.0f)) {
        out.problem = Built::Problem::too_large;
        return out;
    }
    const float agent_cells = std::max({s.agent_height / cfg.ch, s.max_climb / cfg.ch, s.agent_radius / cfg.cs});
    if (!(agent_cells <= 4000.0f)) {
        out.problem = Built::Problem::agent_too_large;
        return out;
    }
    cfg.walkableHeight = int(std::ceil(s.agent_height / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.max_climb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agent_radius / cfg.cs));
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return out;
    // A surface is walkable by its slope whichever way its triangles are wound.
    areas.assign(std::size_t(nt), RC_NULL_AREA);
    const float min_up = std::cos(glm::radians(cfg.walkableSlopeAngle));
    for (int t = 0; t < nt; ++t) {
        const float* a = &in.vertices[std::size_t(in.triangles[t * 3]) * 3];
        const float* b = &in.vertices[std::size_t(in.triangles[t * 3 + 1]) * 3];
        const float* c = &in.vertices[std::size_t(in.triangles[t * 3 + 2]) * 3];
        const vec3 n =
            glm::cross(vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]), vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
        const float len = glm::length(n);
        if (len > 1e-9f && std::abs(n.y) / len >= min_up) areas[std::size_t(t)] = RC_WALKABLE_AREA;
    }
    if (!rcRasterizeTriangles(&ctx, in.vertices.data(), nv, in.triangles.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb))
        return out;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return out;
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return out;
    if (!rcBuildDistanceField(&ctx, *chf)) return out;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return out;
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return out;
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return out;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) return out;
    if (poly->npolys == 0) {
        out.problem = Built::Problem::nothing_walkable;
        return out;
    }
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? walkable_flag : 0;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agent_height;
    params.walkableRadius = s.agent_radius;
    params.walkableClimb = s.max_climb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        out.problem = Built::Problem::too_many_vertices;
        return out;
    }
    out.mesh = dtAllocNavMesh();
    if (dtStatusFailed(out.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        free_built(out);
        return out;
    }
    out.query = dtAllocNavMeshQuery();
    if (dtStatusFailed(out.query->init(out.mesh, 2048))) {
        free_built(out);
        return out;
    }
    out.polygons = poly->npolys;
    return out;
}

// A build started ahead of need on a worker thread, with the input it started from.
struct Ahead {
    MeshInput input;
    Cut cut{};
    std::vector<unsigned char> areas;
    Built built;
    std::thread worker;
};

}  // namespace

struct Navigation::Impl {
    Scene& scene;
    bool attempted = false;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygons = 0;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshAgent*> stepping;  // the copy an update walks over
    std::unique_ptr<Ahead> ahead;

    explicit Impl(Scene& s) : scene(s) {
        filter.setIncludeFlags(walkable_flag);
        filter.setExcludeFlags(0);
    }
    ~Impl() {
        if (auto a = finish_ahead()) free_built(a->built);
        clear();
    }

    void clear() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polygons = 0;
    }

    // Waits for the build started ahead, if any, and hands it over.
    std::unique_ptr<Ahead> finish_ahead() {
        if (ahead && ahead->worker.joinable()) ahead->worker.join();
        return std::move(ahead);
    }

    bool build() {
        clear();
        MeshInput in = gather(scene);
        const Cut cut = cut_of(scene);
        Built b;
        // The mesh built ahead serves when the colliders and settings are still what it was built
        // from (the same input makes the same mesh); else it is dropped and the mesh built now.
        std::unique_ptr<Ahead> a = finish_ahead();
        if (a && a->input == in && a->cut == cut) {
            b = a->built;
        } else {
            if (a) free_built(a->built);
            std::vector<unsigned char> areas;
            b = build_mesh(in, cut, areas);
        }
        report(b);
        mesh = b.mesh;
        query = b.query;
        polygons = b.polygons;
        return query != nullptr;
    }
};

Navigation::Navigation(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
Navigation::~Navigation() = default;

bool Navigation::ensure_built() {
    if (!impl_->attempted) {
        impl_->attempted = true;
        impl_->build();
    }
    return impl_->query != nullptr;
}

void Navigation::prepare() {
    if (impl_->attempted || impl_->ahead) return;
    auto a = std::make_unique<Ahead>();
    a->input = gather(impl_->scene);
    a->cut = cut_of(impl_->scene);
    a->areas.reserve(a->input.triangles.size() / 3);
    Ahead* job = a.get();
    try {
        a->worker = std::thread([job] { job->built = build_mesh(job->input, job->cut, job->areas); });
    } catch (const std::system_error&) {
        return;  // no thread to spare: the mesh is built when it is first needed, as it would be
    }
    impl_->ahead = std::move(a);
}

bool Navigation::rebuild() {
    impl_->attempted = true;
    return impl_->build();
}

bool Navigation::built() const { return impl_->query != nullptr; }
int Navigation::polygon_count() const { return impl_->polygons; }
dtNavMeshQuery* Navigation::query() const { return impl_->query; }
const dtQueryFilter& Navigation::filter() const { return impl_->filter; }

bool Navigation::sample_position(vec3 point, float max_distance, vec3& on_mesh) {
    if (!ensure_built()) return false;
    const float extents[3] = {max_distance, std::max(max_distance, 2.0f), max_distance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(impl_->query->findNearestPoly(&point.x, extents, &impl_->filter, &ref, nearest)) || !ref)
        return false;
    on_mesh = vec3(nearest[0], nearest[1], nearest[2]);
    return glm::length(vec2(on_mesh.x - point.x, on_mesh.z - point.z)) <= max_distance;
}

bool Navigation::find_path(vec3 from, vec3 to, std::vector<vec3>& corners, bool& complete) {
    corners.clear();
    complete = false;
    if (!ensure_built()) return false;
    dtNavMeshQuery* q = impl_->query;
    const float extents[3] = {2, 4, 2};
    dtPolyRef start = 0, goal = 0;
    float s[3], g[3];
    q->findNearestPoly(&from.x, extents, &impl_->filter, &start, s);
    q->findNearestPoly(&to.x, extents, &impl_->filter, &goal, g);
    if (!start || !goal) return false;
    dtPolyRef path[max_query_path];
    int n = 0;
    const dtStatus status = q->findPath(start, goal, s, g, &impl_->filter, path, &n, max_query_path);
    if (dtStatusFailed(status) || n == 0) return false;
    complete = path[n - 1] == goal && !(status & DT_PARTIAL_RESULT);
    if (!complete) q->closestPointOnPoly(path[n - 1], g, g, nullptr);
    float straight[max_query_path * 3];
    int count = 0;
    q->findStraightPath(s, g, path, n, straight, nullptr, nullptr, &count, max_query_path);
    for (int i = 0; i < count; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return count > 0;
}

void Navigation::before_update() {
    if (impl_->agents.empty()) return;
    const float dt = delta_time();
    if (dt <= 0) return;
    // Agents may disable themselves or others from what they trigger: walk over a copy (one kept
    // between frames, taken out meanwhile in case a step sets off another update).
    std::vector<NavMeshAgent*> agents = std::move(impl_->stepping);
    agents.assign(impl_->agents.begin(), impl_->agents.end());
    for (NavMeshAgent* a : agents)
        if (std::find(impl_->agents.begin(), impl_->agents.end(), a) != impl_->agents.end()) a->step(dt);
    agents.clear();
    impl_->stepping = std::move(agents);
}

void Navigation::add_agent(NavMeshAgent& a) {
    if (std::find(impl_->agents.begin(), impl_->agents.end(), &a) == impl_->agents.end()) impl_->agents.push_back(&a);
}

void Navigation::remove_agent(NavMeshAgent& a) { std::erase(impl_->agents, &a); }

// The scene's colliders stand as the scene file placed them: the mesh can be made ahead now,
// off the main thread, for whatever first needs it.
void NavMeshSettings::start() { scene().service<Navigation>().prepare(); }

VID_REGISTER(NavMeshSettings) {
    FIELD(agent_radius);
    FIELD(agent_height);
    FIELD(max_climb);
    FIELD(max_slope);
    FIELD(cell_size);
    FIELD(cell_height);
}

}  // namespace vid
