/*
 * Keeps one active scene and replaces it whole. The load calls only note a request, a later one
 * overwriting an earlier; apply_pending then carries it out through load_now, or passes the reason
 * to refuse, which records it and shows the panel. load_now has the new scene built before it
 * destroys the old one, so a file that fails leaves the running scene untouched. The current
 * scheduler has to follow the active scene, which is why load_now, refuse and unload each set it.
 */
#include "engine/scene/scene_manager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/json_lines.h"
#include "engine/scene/refusal_panel.h"
#include "engine/scene/scene_file.h"

namespace vid {

namespace fs = std::filesystem;

// A list that is missing or malformed leaves build_list_ empty. Loads by plain name still go ahead
// then, while load_listed and loads by index find nothing.
SceneManager::SceneManager(std::string content_root, const double* game_time)
    : content_root_(std::move(content_root)), game_time_(game_time) {
    const std::string path = content_root_ + "/scenes/build.json";
    JsonDoc doc;
    std::string error;
    if (!load_json_file(path, doc, error)) {
        log("scene list: ", error);
        return;
    }
    if (!doc.root.is_array()) {
        log("scene list: ", path, ": expected a list of scene names");
        return;
    }
    for (auto& name : doc.root) {
        if (!name.is_string()) {
            log("scene list: ", path, ": expected a list of scene names");
            // One bad entry voids the names already read, so a build index never counts from a
            // partial list.
            build_list_.clear();
            return;
        }
        build_list_.push_back(name.get<std::string>());
    }
}

SceneManager::~SceneManager() { unload(); }

int SceneManager::build_index_of(const std::string& name) const {
    for (std::size_t i = 0; i < build_list_.size(); ++i)
        if (build_list_[i] == name) return int(i);
    return -1;
}

void SceneManager::load(const std::string& name) {
    log("load scene \"", name, "\" requested at ", game_time_ ? *game_time_ : 0.0, " s");
    pending_ = Request{name};
    last_requested_ = name;
}

void SceneManager::load_listed(const std::string& name) {
    load(name);
    // Set after load, which puts a fresh Request in place with the flag off; a later plain load
    // clears it the same way.
    pending_->listed_only = true;
}

void SceneManager::load(int build_index) {
    if (build_index < 0 || build_index >= int(build_list_.size())) {
        log("load scene: no scene at build index ", build_index);
        return;
    }
    load(build_list_[std::size_t(build_index)]);
}

void SceneManager::apply_pending() {
    if (!pending_) return;
    // Copied and cleared before loading: begin() of the new scene may itself ask for a scene, and
    // that request must stay for the next call.
    const Request request = *pending_;
    pending_.reset();
    std::string why;
    if (request.listed_only && build_index_of(request.name) < 0)
        why = "\"" + request.name + "\" is not a scene of the game (" + content_root_ + "/scenes/build.json)";
    else if (load_now(request.name, &why))
        return;
    refuse(request.name, why);
}

void SceneManager::refuse(const std::string& scene, const std::string& why) {
    log("scene \"", scene, "\" cannot be played: ", why);
    refusals_.push_back({scene, why});
    if (!active_) {
        active_ = std::make_unique<Scene>("refused");
        active_->scheduler().set_now(game_time_ ? *game_time_ : 0.0);
        Scheduler::set_current(&active_->scheduler());
        active_->begin();
    }
    show_refusal_panel(*active_, refusals_.back(), home_scene);
}

bool SceneManager::load_now(const std::string& name, std::string* why) {
    std::string path, scene_name;
    // A bare ".json" is no file path, hence the size test. "tests/door.json" is one, and its scene
    // is named "door".
    const bool is_file = name.size() > 5 && name.ends_with(".json");
    if (is_file) {
        path = name;
        scene_name = fs::path(name).stem().string();
    } else {
        // Scene names are plain identifiers: nothing in a name may reach outside the scene folder.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
            log("load scene: \"", name, "\" is not a scene name");
            if (why) *why = "\"" + name + "\" is not a scene name";
            return false;
        }
        path = content_root_ + "/scenes/" + name + ".json";
        scene_name = name;
    }
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    auto scene = load_scene_file(path, scene_name, build_index_of(scene_name), content_root_, error);
    if (!scene) {
        log("scene \"", scene_name, "\" refused: ", error);
        if (active_) log("staying in scene \"", active_->name(), "\"");
        if (why) *why = error;
        return false;
    }
    // The old scene goes first, because unload ends by setting the current scheduler to null; the
    // new scene's scheduler is set after that, and its clock before begin() starts anything.
    unload();
    active_ = std::move(scene);
    active_->scheduler().set_now(game_time_ ? *game_time_ : 0.0);
    Scheduler::set_current(&active_->scheduler());
    log("scene \"", scene_name, "\" loaded");
    active_->begin();
    char took[32];
    std::snprintf(took, sizeof took, "%.2f",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    log("scene \"", scene_name, "\" ready after ", took, " ms");
    return true;
}

void SceneManager::unload() {
    if (!active_) return;
    // While the old scene shuts down, its own scheduler takes what it starts (and drops it).
    Scheduler::set_current(&active_->scheduler());
    // reset() empties active_ before the scene's destructor runs, so active() is already null
    // during the shutdown. Clearing the current scheduler afterwards keeps it from pointing into
    // the destroyed scene.
    active_.reset();
    Scheduler::set_current(nullptr);
}

}  // namespace vid
