#pragma once
// A scene's navigation mesh made ahead of time (build/vidiru_bake_nav writes content/nav/SCENE.nav):
// Recast's polygons and detail triangles as Recast made them from the scene's colliders, with a
// key of the colliders and settings they were made from. The game takes the file only when the
// key matches what it would build from, so the mesh is the one it would have built, without the
// build's wait; any other file is refused with its line and the mesh is built as before.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vid {

// What Detour needs of Recast's work (rcPolyMesh and rcPolyMeshDetail, as plain lists).
struct NavPolygons {
    float bmin[3] = {0, 0, 0}, bmax[3] = {0, 0, 0};
    float cell_size = 0, cell_height = 0;
    int per_polygon = 0;                          // vertex slots a polygon has (Recast's nvp)
    std::vector<unsigned short> vertices;         // 3 cell coordinates each
    std::vector<unsigned short> polygons;         // 2 * per_polygon each: vertices, then neighbours
    std::vector<unsigned char> areas;             // one per polygon
    std::vector<unsigned int> detail_meshes;      // 4 per polygon: first vertex, vertices, first triangle, triangles
    std::vector<float> detail_vertices;           // 3 each, in world units
    std::vector<unsigned char> detail_triangles;  // 4 each: three corners and Recast's edge flags
    bool operator==(const NavPolygons&) const = default;

    int polygon_count() const { return per_polygon > 0 ? int(polygons.size()) / (2 * per_polygon) : 0; }
    // Empty when Detour can be given these lists as they are; else the first fault found.
    std::string fault() const;
};

// FNV-1a over raw bytes, continued from `key`: the key of a mesh's input.
std::uint64_t nav_key_add(std::uint64_t key, const void* bytes, std::size_t size);
constexpr std::uint64_t nav_key_start = 14695981039346656037ull;

std::string write_baked_nav(std::uint64_t key, const NavPolygons& mesh);
// Reads a baked file's text: false with "LINE: what" in `error` for anything but a whole, sound file.
bool read_baked_nav(std::string_view text, std::uint64_t& key, NavPolygons& mesh, std::string& error);

}  // namespace vid
