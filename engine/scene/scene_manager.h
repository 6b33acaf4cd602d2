#pragma once
// The scene list and the loader: scenes are loaded by name or build index, always whole (the new
// scene replaces the old) and at the end of the frame that asked. A scene file that is refused is
// logged, the game stays in the scene it had, and the refusal is put on screen over it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace vid {

// A requested scene that could not load, and why ("PATH:LINE: what").
struct SceneRefusal {
    std::string scene;
    std::string error;
};

class SceneManager {
public:
    // `game_time` is the clock the new scene's waits count from.
    SceneManager(std::string content_root, const double* game_time);
    ~SceneManager();

    // Scene names in build order, from content/scenes/build.json.
    const std::vector<std::string>& build_list() const { return build_list_; }
    int build_index_of(const std::string& name) const;

    // Requests a load at the end of this frame. A name is a scene of content/scenes; a path
    // ending in ".json" loads that file (fixtures), named after the file.
    void load(const std::string& name);
    void load(int build_index);
    // Requests a scene of the build list by its name, for names that come from the store: no
    // path, no unknown name. Anything else is refused at the end of the frame, like a broken file.
    void load_listed(const std::string& name);
    bool load_pending() const { return pending_.has_value(); }
    // The scene last asked for by name or index, loaded or not ("" before any request).
    const std::string& last_requested() const { return last_requested_; }
    // Loads at once; false (and the current scene stays) when the file is refused, with the
    // reason in `why` when given.
    bool load_now(const std::string& name, std::string* why = nullptr);
    void apply_pending();

    // Records a scene the game asked for that cannot load and shows the refusal panel over the
    // scene that stays (over an empty one when there is none).
    void refuse(const std::string& scene, const std::string& why);
    // Every refusal of this run, in order.
    const std::vector<SceneRefusal>& refusals() const { return refusals_; }
    // The scene the refusal panel's way back loads.
    std::string home_scene;

    Scene* active() const { return active_.get(); }
    std::string active_name() const { return active_ ? active_->name() : std::string(); }
    // Destroys the active scene and everything in it.
    void unload();

    const std::string& content_root() const { return content_root_; }

private:
    std::string content_root_;
    const double* game_time_;
    std::vector<std::string> build_list_;
    std::unique_ptr<Scene> active_;
    struct Request {
        std::string name;
        bool listed_only = false;
    };
    std::optional<Request> pending_;
    std::vector<SceneRefusal> refusals_;
    std::string last_requested_;
};

}  // namespace vid
