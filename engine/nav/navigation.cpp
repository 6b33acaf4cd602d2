#include "engine/nav/navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/nav/baked_nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"

namespace vid {

namespace {

constexpr unsigned short walkable_flag = 1;
constexpr int max_query_path = 256;
constexpr std::size_t largest_baked_file = std::size_t(16) << 20;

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

// Recast's polygons from `in` (Recast alone: its allocations, no scene, no log, so that it may run
// on a worker thread). `areas` holds a byte per triangle. False with `problem` set, or with no
// problem when Recast itself gave up.
bool build_polygons(const MeshInput& in, const Cut& s, std::vector<unsigned char>& areas, NavPolygons& out,
                    Built::Problem& problem, float& cell_size) {
    const int nv = int(in.vertices.size() / 3), nt = int(in.triangles.size() / 3);
    if (nt == 0) {
        problem = Built::Problem::no_colliders;
        return false;
    }
    rcConfig cfg{};
    cfg.cs = std::max(s.cell_size, 0.01f);
    cfg.ch = std::max(s.cell_height, 0.01f);
    cfg.walkableSlopeAngle = std::clamp(s.max_slope, 0.0f, 89.0f);
    cell_size = cfg.cs;
    rcCalcBounds(in.vertices.data(), nv, cfg.bmin, cfg.bmax);
    // Counted in floats first: a count past the int range would not survive Recast's own
    // rounding to int, and content can place colliders and size agents as it likes.
    const float cells = (cfg.bmax[0] - cfg.bmin[0]) / cfg.cs * ((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs);
    if (!(cells <= 4000.0f * 4000.0f)) {
        problem = Built::Problem::too_large;
        return false;
    }
    const float agent_cells = std::max({s.agent_height / cfg.ch, s.max_climb / cfg.ch, s.agent_radius / cfg.cs});
    if (!(agent_cells <= 4000.0f)) {
        problem = Built::Problem::agent_too_large;
        return false;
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
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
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
        return false;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return false;
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return false;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return false;
    if (poly->npolys == 0) {
        problem = Built::Problem::nothing_walkable;
        return false;
    }
    rcVcopy(out.bmin, poly->bmin);
    rcVcopy(out.bmax, poly->bmax);
    out.cell_size = cfg.cs;
    out.cell_height = cfg.ch;
    out.per_polygon = poly->nvp;
    out.vertices.assign(poly->verts, poly->verts + std::size_t(poly->nverts) * 3);
    out.polygons.assign(poly->polys, poly->polys + std::size_t(poly->npolys) * 2 * std::size_t(poly->nvp));
    out.areas.assign(poly->areas, poly->areas + poly->npolys);
    out.detail_meshes.assign(detail->meshes, detail->meshes + std::size_t(detail->nmeshes) * 4);
    out.detail_vertices.assign(detail->verts, detail->verts + std::size_t(detail->nverts) * 3);
    out.detail_triangles.assign(detail->tris, detail->tris + std::size_t(detail->ntris) * 4);
    return true;
}

// Detour's mesh and its query from Recast's polygons: the built ones, or a baked file's (checked
// before they come here).
Built make_detour(const NavPolygons& m, const Cut& s) {
    Built out;
    out.cell_size = m.cell_size;
    const int polygons = m.polygon_count();
    std::vector<unsigned short> flags(static_cast<std::size_t>(polygons));
    for (int i = 0; i < polygons; ++i)
        flags[std::size_t(i)] = m.areas[std::size_t(i)] == RC_WALKABLE_AREA ? walkable_flag : 0;

    dtNavMeshCreateParams params{};
    params.verts = m.vertices.data();
    params.vertCount = int(m.vertices.size() / 3);
    params.polys = m.polygons.data();
    params.polyAreas = m.areas.data();
    params.polyFlags = flags.data();
    params.polyCount = polygons;
    params.nvp = m.per_polygon;
    params.detailMeshes = m.detail_meshes.data();
    params.detailVerts = m.detail_vertices.data();
    params.detailVertsCount = int(m.detail_vertices.size() / 3);
    params.detailTris = m.detail_triangles.data();
    params.detailTriCount = int(m.detail_triangles.size() / 4);
    params.walkableHeight = s.agent_height;
    params.walkableRadius = s.agent_radius;
    params.walkableClimb = s.max_climb;
    rcVcopy(params.bmin, m.bmin);
    rcVcopy(params.bmax, m.bmax);
    params.cs = m.cell_size;
    params.ch = m.cell_height;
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
    out.polygons = polygons;
    return out;
}

// Builds the mesh from `in` with Recast and Detour alone, so that it may run on a worker thread.
Built build_mesh(const MeshInput& in, const Cut& s, std::vector<unsigned char>& areas) {
    Built out;
    NavPolygons polygons;
    if (!build_polygons(in, s, areas, polygons, out.problem, out.cell_size)) return out;
    return make_detour(polygons, s);
}

// The key of what a mesh is made from: the colliders' triangles and the way it is cut.
std::uint64_t nav_input_key(const MeshInput& in, const Cut& cut) {
    std::uint64_t key = nav_key_start;
    const std::size_t counts[2] = {in.vertices.size(), in.triangles.size()};
    key = nav_key_add(key, counts, sizeof counts);
    key = nav_key_add(key, in.vertices.data(), in.vertices.size() * sizeof(float));
    key = nav_key_add(key, in.triangles.data(), in.triangles.size() * sizeof(int));
    const float c[6] = {cut.agent_radius, cut.agent_height, cut.max_climb,
                        cut.max_slope,    cut.cell_size,    cut.cell_height};
    return nav_key_add(key, c, sizeof c);
}

// A build started ahead of need on a worker thread, with the input it started from.
struct Ahead {
    MeshInput input;
    Cut cut{};
    std::vector<unsigned char> areas;
    Built built;
    bool baked = false;  // taken from the scene's baked file rather than built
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
    bool from_baked = false;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshAgent*> stepping;  // the copy an update walks over
    std::unique_ptr<Ahead> ahead;
    // What prepare() gathered, for the baker.
    bool prepared = false;
    MeshInput prepared_input;
    Cut prepared_cut{};
    // The scene's baked file, read the first time a mesh is wanted: its key and polygons, if it
    // was there and sound.
    bool baked_read = false, has_baked = false;
    std::uint64_t baked_key = 0;
    NavPolygons baked;

    explicit Impl(Scene& s) : scene(s) {
        filter.setIncludeFlags(walkable_flag);
        filter.setExcludeFlags(0);
    }
    ~Impl() {
        if (auto a = finish_ahead()) free_built(a->built);
        clear();
    }

    void clear() {
        from_baked = false;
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

    void read_baked() {
        baked_read = true;
        const std::string path = Navigation::baked_path(engine().content_root(), scene.name());
        std::ifstream file(path, std::ios::binary);
        if (!file) return;  // none made for this scene: it is built
        std::string text;
        file.seekg(0, std::ios::end);
        const auto size = file.tellg();
        if (size < 0 || size > std::streamoff(largest_baked_file)) {
            log("navigation: ", path, " is larger than a mesh: it is left out and the mesh built");
            return;
        }
        text.resize(std::size_t(size));
        file.seekg(0);
        file.read(text.data(), std::streamsize(text.size()));
        std::string why;
        if (!file || !read_baked_nav(text, baked_key, baked, why)) {
            log("navigation: ", path, ":", why.empty() ? std::string(" cannot be read") : why,
                ": it is left out and the mesh built");
            baked = {};
            return;
        }
        has_baked = true;
    }

    // The baked mesh when it was made from exactly this input; false when there is none.
    bool take_baked(const MeshInput& in, const Cut& cut, Built& out) {
        if (!Navigation::use_baked_meshes || !Engine::exists()) return false;
        if (!baked_read) read_baked();
        if (!has_baked) return false;
        // The key says what the polygons were made from; the cells and bounds Recast would have
        // used for it must be theirs too.
        // (Recast raises the top by the agent's height.)
        if (in.vertices.empty()) return false;
        float bmin[3], bmax[3];
        rcCalcBounds(in.vertices.data(), int(in.vertices.size() / 3), bmin, bmax);
        const float cell_height = std::max(cut.cell_height, 0.01f);
        const bool same_cut = baked.cell_size == std::max(cut.cell_size, 0.01f) && baked.cell_height == cell_height &&
                              std::equal(bmin, bmin + 3, baked.bmin) && baked.bmax[0] == bmax[0] &&
                              baked.bmax[2] == bmax[2] && baked.bmax[1] >= bmax[1] &&
                              baked.bmax[1] <= bmax[1] + cut.agent_height + 2 * cell_height;
        if (baked_key != nav_input_key(in, cut) || !same_cut) {
            log("navigation: the baked mesh of ", scene.name(), " was made from other colliders: it is built");
            has_baked = false;
            return false;
        }
        out = make_detour(baked, cut);
        if (!out.query) {
            log("navigation: the baked mesh of ", scene.name(), " was refused by Detour: it is built");
            free_built(out);
            out = {};
            has_baked = false;
            return false;
        }
        return true;
    }

    bool build() {
        clear();
        MeshInput in = gather(scene);
        const Cut cut = cut_of(scene);
        Built b;
        // The mesh made ahead serves when the colliders and settings are still what it was made
        // from (the same input makes the same mesh); else it is dropped and the mesh built now.
        std::unique_ptr<Ahead> a = finish_ahead();
        if (a && a->input == in && a->cut == cut) {
            b = a->built;
            from_baked = a->baked;
        } else {
            if (a) free_built(a->built);
            from_baked = take_baked(in, cut, b);
            if (!from_baked) {
                std::vector<unsigned char> areas;
                b = build_mesh(in, cut, areas);
            }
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
    impl_->prepared = true;
    impl_->prepared_input = a->input;
    impl_->prepared_cut = a->cut;
    // Baked from these very colliders: nothing to build.
    if (impl_->take_baked(a->input, a->cut, a->built)) {
        a->baked = true;
        impl_->ahead = std::move(a);
        return;
    }
    a->areas.reserve(a->input.triangles.size() / 3);
    Ahead* job = a.get();
    try {
        a->worker = std::thread([job] { job->built = build_mesh(job->input, job->cut, job->areas); });
    } catch (const std::system_error&) {
        return;  // no thread to spare: the mesh is built when it is first needed, as it would be
    }
    impl_->ahead = std::move(a);
}

bool Navigation::bake(std::uint64_t& key, NavPolygons& polygons) const {
    if (!impl_->prepared) return false;
    std::vector<unsigned char> areas;
    Built::Problem problem = Built::Problem::none;
    float cell_size = 0;
    if (!build_polygons(impl_->prepared_input, impl_->prepared_cut, areas, polygons, problem, cell_size)) return false;
    key = nav_input_key(impl_->prepared_input, impl_->prepared_cut);
    return true;
}

std::uint64_t Navigation::prepared_key() const {
    return impl_->prepared ? nav_input_key(impl_->prepared_input, impl_->prepared_cut) : 0;
}

std::string Navigation::baked_path(const std::string& content_root, const std::string& scene) {
    return content_root + "/nav/" + scene + ".nav";
}

std::uint64_t Navigation::mesh_fingerprint() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh& m = *impl_->mesh;
    std::uint64_t key = nav_key_start;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header)
            key = nav_key_add(key, t->data, std::size_t(t->dataSize));
    return key;
}

bool Navigation::rebuild() {
    impl_->attempted = true;
    return impl_->build();
}

bool Navigation::built() const { return impl_->query != nullptr; }
bool Navigation::baked() const { return impl_->query != nullptr && impl_->from_baked; }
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
