/*
 * Turns a navigation mesh's polygon lists into text and back, and refuses text that is damaged or
 * does not hang together. Writer and reader share one fixed order of names (key, bounds, cells,
 * per_polygon, then six lists), so a change to one needs the same change in the other. Reading
 * passes through BakedWords, which splits the text and counts lines, then BakedReader, which
 * parses values and stores a message at a failure. Once everything is parsed, NavPolygons::fault
 * checks the lists against each other, since Detour will index with them.
 */
#include "engine/nav/baked_nav_mesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace vid {
namespace {

// The reader compares the whole first line with this text, so changing it makes it refuse the
// files written before.
constexpr const char* baked_header = "vidiru navigation mesh 1";
constexpr unsigned short baked_no_index = 0xffff;    // Recast's empty vertex slot and "no neighbour"
constexpr unsigned short baked_portal_bit = 0x8000;  // a neighbour entry that marks a tile edge
constexpr int baked_most_per_polygon = 6;            // Detour's limit
// Layout only: the reader takes spaces and newlines alike, so this can change without spoiling
// existing files.
constexpr std::size_t baked_values_per_line = 24;
constexpr float baked_farthest = 100000;  // metres from the origin

struct vec3f {
    float x, y, z;
};

// Writes the name and the count, then the values from the next line on: 25 values fill one line of
// 24 and one of 1. The count comes first so that the reader can size the list; an empty list is
// just its name and 0.
template <class T>
void write_baked_list(std::string& out, const char* name, const std::vector<T>& values) {
    out += name;
    out += ' ';
    out += std::to_string(values.size());
    char buf[32];
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i % baked_values_per_line == 0 ? '\n' : ' ';
        // Without a precision, to_chars gives the shortest text that reads back as exactly the
        // same float, so a mesh survives the round trip bit for bit.
        const auto end = std::to_chars(buf, buf + sizeof buf, values[i]).ptr;
        out.append(buf, end);
    }
    out += '\n';
}

void write_baked_floats(std::string& out, const char* name, const float* values, std::size_t n) {
    out += name;
    char buf[32];
    for (std::size_t i = 0; i < n; ++i) {
        out += ' ';
        out.append(buf, std::to_chars(buf, buf + sizeof buf, values[i]).ptr);
    }
    out += '\n';
}

// The file's words, one at a time, with the line each stands on.
class BakedWords {
public:
    explicit BakedWords(std::string_view text) : text_(text) {}
    int line() const { return line_; }
    // Newlines are counted as they are skipped ahead of a word, so line() names the line of the
    // word last returned. The word is a view into the text, not a copy. A carriage return is not a
    // separator and would stay in the word.
    bool next(std::string_view& word) {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t')) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
        if (at_ >= text_.size()) return false;
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '\n' && text_[at_] != '\t') ++at_;
        word = text_.substr(start, at_ - start);
        return true;
    }
    // The rest of the current line, for the header.
    std::string_view rest_of_line() {
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        std::string_view s = text_.substr(at_, end - at_);
        // Stops on the newline, not after it, so that next() still counts it.
        at_ = end;
        return s;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// Each parsing method returns false once it has written the error, and the caller returns at once,
// so the first failure is the one reported. The error string is held by reference and must outlive
// the reader.
class BakedReader {
public:
    // Every value takes two characters at least: a count past half the file's size is a damaged
    // file, and no room is made for it.
    BakedReader(std::string_view text, std::string& error)
        : words_(text), error_(error), most_values_(text.size() / 2 + 1) {}

    bool fail(const std::string& what) {
        error_ = std::to_string(words_.line()) + ": " + what;
        return false;
    }
    bool expect(std::string_view name) {
        std::string_view w;
        if (!words_.next(w)) return fail("the file ends before \"" + std::string(name) + "\"");
        if (w != name) return fail("expected \"" + std::string(name) + "\", found \"" + std::string(w) + "\"");
        return true;
    }
    template <class T>
    bool number(T& out, const char* what) {
        std::string_view w;
        if (!words_.next(w)) return fail(std::string("the file ends inside ") + what);
        // The whole word must be used up: "12x" stops at the x and is refused.
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
        if (ec != std::errc() || end != w.data() + w.size())
            return fail("\"" + std::string(w) + "\" is not a value of " + what);
        // from_chars accepts "inf" and "nan", which would slip through the later range checks or
        // upset them.
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(out)) return fail(std::string("a value of ") + what + " is not finite");
        return true;
    }
    template <class T>
    bool list(const char* name, std::vector<T>& out) {
        if (!expect(name)) return false;
        std::size_t n = 0;
        if (!number(n, name)) return false;
        // Checked before the resize, so a damaged count cannot ask for huge memory: a text of 100
        // bytes allows at most 51 values.
        if (n > most_values_) return fail(std::string("the count of ") + name + " is larger than the file");
        out.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            if constexpr (std::is_floating_point_v<T>) {
                if (!number(out[i], name)) return false;
            } else {
                // Read wide and then compared, so that 300 in a list of unsigned char is refused
                // instead of being cut to 44.
                unsigned long v = 0;
                if (!number(v, name)) return false;
                if (v > std::numeric_limits<T>::max()) return fail(std::string("a value of ") + name + " is too large");
                out[i] = T(v);
            }
        }
        return true;
    }
    BakedWords& words() { return words_; }

private:
    BakedWords words_;
    std::string& error_;
    std::size_t most_values_;
};

}  // namespace

// Each byte is mixed in before the multiplication, which wraps at 64 bits by design. Feeding data
// in pieces gives the same key as feeding it at once, so where one list ends and the next begins
// leaves no trace unless the caller adds the counts too.
std::uint64_t nav_key_add(std::uint64_t key, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        key ^= p[i];
        key *= 1099511628211ull;
    }
    return key;
}

// The order of the checks matters: list sizes are settled before anything is indexed by them, and
// the cell sizes before they divide.
std::string NavPolygons::fault() const {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(bmin[i]) || !std::isfinite(bmax[i]) || bmin[i] > bmax[i]) return "the bounds are not a box";
    // Written as !(x > 0) so that a NaN fails as well.
    if (!(cell_size > 0) || !(cell_height > 0) || !std::isfinite(cell_size) || !std::isfinite(cell_height))
        return "the cell size is not a size";
    // Far out or finely cut past what a scene is, Detour's own arithmetic would overflow.
    for (int i = 0; i < 3; ++i)
        if (std::abs(bmin[i]) > baked_farthest || std::abs(bmax[i]) > baked_farthest)
            return "the bounds are too far out";
    if (cell_size < 0.001f || cell_size > 100 || cell_height < 0.001f || cell_height > 100)
        return "the cell size is out of its range";
    const vec3f lo{bmin[0], bmin[1], bmin[2]}, hi{bmax[0], bmax[1], bmax[2]};
    // Vertices are stored as 16-bit cell counts from bmin, so no side may span more than 65535
    // cells; with cells of 0.1 that is about 6553 metres.
    if ((hi.x - lo.x) / cell_size > 65535 || (hi.z - lo.z) / cell_size > 65535 || (hi.y - lo.y) / cell_height > 65535)
        return "the bounds hold more cells than a mesh has";
    // Room around the bounds for what Recast lays on top of the colliders: a few cells, and some
    // height above the tallest of them.
    const float side = 2 * cell_size, above = 2 + 64 * cell_height;
    if (per_polygon < 3 || per_polygon > baked_most_per_polygon) return "a polygon has 3 to 6 vertex slots";
    if (vertices.size() % 3 != 0) return "the vertices are not in threes";
    const std::size_t vertex_count = vertices.size() / 3;
    if (vertex_count >= baked_no_index) return "too many vertices";
    // The coordinates are unsigned offsets from bmin, so only the upper side needs a check. With
    // cells of 0.3 and a box 30 wide, cell 101 (30.3) passes and cell 103 (30.9) does not.
    for (std::size_t v = 0; v < vertex_count; ++v)
        if (float(vertices[v * 3]) * cell_size > hi.x - lo.x + side ||
            float(vertices[v * 3 + 1]) * cell_height > hi.y - lo.y + above ||
            float(vertices[v * 3 + 2]) * cell_size > hi.z - lo.z + side)
            return "vertex " + std::to_string(v) + " lies outside the bounds";
    // A polygon takes twice this many entries: with 6 slots, 6 vertex indices and then 6
    // neighbours, 12 in all.
    const std::size_t slots = std::size_t(per_polygon);
    if (polygons.empty() || polygons.size() % (2 * slots) != 0) return "the polygons do not fill their slots";
    const std::size_t polygon_total = polygons.size() / (2 * slots);
    if (polygon_total >= baked_no_index) return "too many polygons";
    if (areas.size() != polygon_total) return "not one area per polygon";
    if (detail_meshes.size() != 4 * polygon_total) return "not one detail mesh per polygon";
    if (detail_vertices.size() % 3 != 0) return "the detail vertices are not in threes";
    if (detail_triangles.size() % 4 != 0) return "the detail triangles are not in fours";
    for (std::size_t i = 0; i < detail_vertices.size(); i += 3) {
        const float x = detail_vertices[i], y = detail_vertices[i + 1], z = detail_vertices[i + 2];
        // Stated as what must hold and then negated, so that a NaN coordinate is refused too.
        if (!(x >= lo.x - side && x <= hi.x + side && z >= lo.z - side && z <= hi.z + side && y >= lo.y - above &&
              y <= hi.y + above))
            return "detail vertex " + std::to_string(i / 3) + " lies outside the bounds";
    }
    const std::size_t detail_vertex_count = detail_vertices.size() / 3, triangle_count = detail_triangles.size() / 4;
    for (std::size_t p = 0; p < polygon_total; ++p) {
        const unsigned short* poly = &polygons[p * 2 * slots];
        std::size_t corners = 0;
        // Corners run up to the first empty slot. Detour counts them the same way, so a corner
        // after a gap would be lost; hence the check below that the remaining slots are empty.
        while (corners < slots && poly[corners] != baked_no_index) {
            if (poly[corners] >= vertex_count) return "polygon " + std::to_string(p) + " names a vertex it has not";
            ++corners;
        }
        if (corners < 3) return "polygon " + std::to_string(p) + " has fewer than three corners";
        for (std::size_t j = corners; j < slots; ++j)
            if (poly[j] != baked_no_index) return "polygon " + std::to_string(p) + " has a corner after an empty slot";
        for (std::size_t j = 0; j < corners; ++j) {
            // The neighbour across edge j sits in the second half at j. Border and tile edge
            // entries are marks, not polygon indices, so they skip the range check.
            const unsigned short n = poly[slots + j];
            if (n != baked_no_index && !(n & baked_portal_bit) && n >= polygon_total)
                return "polygon " + std::to_string(p) + " names a neighbour it has not";
        }
        // Held in 64 bits so that the sums below cannot wrap: in 32 bits, 4294967295 + 2 would
        // come out as 1 and pass.
        const std::uint64_t first_vertex = detail_meshes[p * 4], own_vertices = detail_meshes[p * 4 + 1];
        const std::uint64_t first_triangle = detail_meshes[p * 4 + 2], triangles = detail_meshes[p * 4 + 3];
        // Detour takes the first detail vertices to be the polygon's own corners and stores only
        // those beyond them, so there can't be fewer than the corners.
        if (own_vertices < corners || first_vertex + own_vertices > detail_vertex_count)
            return "polygon " + std::to_string(p) + "'s detail vertices are not in the list";
        if (triangles == 0 || first_triangle + triangles > triangle_count)
            return "polygon " + std::to_string(p) + "'s detail triangles are not in the list";
        // Triangle corners count from the polygon's own first detail vertex, not from the start of
        // the list. The fourth byte holds flags and is not an index.
        for (std::uint64_t t = first_triangle; t < first_triangle + triangles; ++t)
            for (int k = 0; k < 3; ++k)
                if (detail_triangles[t * 4 + std::size_t(k)] >= own_vertices)
                    return "polygon " + std::to_string(p) + "'s detail triangle names a vertex it has not";
    }
    return {};
}

std::string write_baked_nav(std::uint64_t key, const NavPolygons& m) {
    std::string out = baked_header;
    out +=
        "\n# Made by build/vidiru_bake_nav from the scene's colliders; the game builds the mesh itself when\n"
        "# the key no longer matches them.\nkey ";
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, key, 16).ptr);
    out += '\n';
    write_baked_floats(out, "bounds", m.bmin, 3);
    // Takes back the newline so that the upper corner follows the lower one on the same line.
    out.pop_back();
    for (float v : m.bmax) {
        out += ' ';
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    out += '\n';
    const float cells[2] = {m.cell_size, m.cell_height};
    write_baked_floats(out, "cells", cells, 2);
    out += "per_polygon " + std::to_string(m.per_polygon) + "\n";
    write_baked_list(out, "vertices", m.vertices);
    write_baked_list(out, "polygons", m.polygons);
    write_baked_list(out, "areas", m.areas);
    write_baked_list(out, "detail_meshes", m.detail_meshes);
    write_baked_list(out, "detail_vertices", m.detail_vertices);
    write_baked_list(out, "detail_triangles", m.detail_triangles);
    return out;
}

// The key and the mesh are filled in as the text is read, so after a false return they may hold
// part of a file and must be thrown away.
bool read_baked_nav(std::string_view text, std::uint64_t& key, NavPolygons& m, std::string& error) {
    BakedReader r(text, error);
    if (r.words().rest_of_line() != baked_header)
        return r.fail(std::string("not a navigation mesh (\"") + baked_header + "\")");
    // Comment lines follow the baked_header.
    std::string_view w;
    // Comments are skipped here alone; a # further down is read as a value and fails.
    for (;;) {
        if (!r.words().next(w)) return r.fail("the file ends before \"key\"");
        if (w.front() != '#') break;
        r.words().rest_of_line();
    }
    if (w != "key") return r.fail("expected \"key\", found \"" + std::string(w) + "\"");
    if (!r.words().next(w)) return r.fail("the file ends inside key");
    // Hexadecimal without a prefix, as the writer puts it: "0x1f" stops at the x and is refused.
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), key, 16);
    if (ec != std::errc() || end != w.data() + w.size()) return r.fail("\"" + std::string(w) + "\" is not a key");
    if (!r.expect("bounds")) return false;
    for (float& v : m.bmin)
        if (!r.number(v, "bounds")) return false;
    for (float& v : m.bmax)
        if (!r.number(v, "bounds")) return false;
    if (!r.expect("cells") || !r.number(m.cell_size, "cells") || !r.number(m.cell_height, "cells")) return false;
    if (!r.expect("per_polygon") || !r.number(m.per_polygon, "per_polygon")) return false;
    if (!r.list("vertices", m.vertices) || !r.list("polygons", m.polygons) || !r.list("areas", m.areas) ||
        !r.list("detail_meshes", m.detail_meshes) || !r.list("detail_vertices", m.detail_vertices) ||
        !r.list("detail_triangles", m.detail_triangles))
        return false;
    if (r.words().next(w)) return r.fail("\"" + std::string(w) + "\" after the last list");
    // This runs after the last word, so the line in the message is where the text ends, not where
    // the bad value stands.
    if (const std::string f = m.fault(); !f.empty()) return r.fail(f);
    return true;
}

}  // namespace vid
