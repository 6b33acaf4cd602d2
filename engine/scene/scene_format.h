#pragma once
// The readable layout of scene and prefab files, written by tools/format_scenes and checked for
// every committed file by the tests:
// - one object a line while it fits in 120 columns; an object with more than one component opens
//   its list and gives each component a line of its own;
// - longer entries wrap between keys, continuing one column in;
// - a blank line between groups of objects: where the author put them, or in a file without
//   any, around each child of a root that has children of its own (runs of childless siblings
//   stay together);
// - values equal to their defaults are left out (object flags and transforms, and component
//   fields, outside prefab instances, whose overrides may mean to restore a default);
// - numbers as short as they read back to the same single-precision value.
#include <string>

namespace vid {

inline constexpr int scene_line_width = 120;

// The file's text in the readable layout; false with `error` when the text is not JSON.
bool format_scene_text(const std::string& text, std::string& out, std::string& error);

}  // namespace vid
