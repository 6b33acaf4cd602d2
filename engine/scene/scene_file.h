#pragma once
// Scene and prefab files (content/scenes/NAME.json, content/prefabs/NAME.json): a flat list of
// objects with parent paths, their components and field values, prefab instances with overrides,
// and UI event connections. See content/scenes/README.md for the format.
//
// Loading is strict: an unknown component, field or key, a wrong value type, an ambiguous or
// unresolved reference refuses the whole file with "file:line: what is wrong".
#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace vid {

// Builds the scene from its file without running any of its components: the caller swaps it in
// and calls begin(). Null with `error` set when the file is refused.
std::unique_ptr<Scene> load_scene_file(const std::string& path, const std::string& scene_name, int build_index,
                                       const std::string& content_root, std::string& error);
// The same from text in memory (tests); `label` names it in errors.
std::unique_ptr<Scene> load_scene_text(const std::string& text, const std::string& label, const std::string& scene_name,
                                       const std::string& content_root, std::string& error);

}  // namespace vid
