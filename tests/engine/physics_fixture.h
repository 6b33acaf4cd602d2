#pragma once
// Shared set-up for the physics and navigation tests: an engine, a scene from JSON text, and time
// advanced at 60 frames per second.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

namespace vid::testing {

// Records the trigger and collision events its object hears, in order.
class ContactRecorder : public Component {
public:
    std::vector<std::string> events;  // "enter OTHER", "exit OTHER", "hit OTHER"
    std::vector<Collision> collisions;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void on_collision_enter(const Collision& c) override;
    long count(const std::string& event) const;
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine engine{EngineOptions{}};

    // Loads a scene written as the objects' list of a scene file.
    void load(const std::string& objects_json) {
        const std::string path = ::testing::TempDir() + "vidiru_physics_" + std::to_string(::getpid()) + "_" +
                                 std::to_string(counter_++) + ".json";
        std::ofstream(path) << "{\"objects\": " << objects_json << "}";
        ASSERT_TRUE(engine.scenes().load_now(path)) << objects_json;
        std::remove(path.c_str());
    }
    void load_fixture(const std::string& name) {
        ASSERT_TRUE(engine.scenes().load_now(std::string(VIDIRU_TEST_DIR) + "/fixtures/" + name));
    }
    Scene& scene() { return *engine.scenes().active(); }
    GameObject& object(const std::string& name) {
        GameObject* o = scene().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    template <class T>
    T& component(const std::string& name) {
        T* c = object(name).get_component<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
    }
    void seconds(float s) { frames(int(std::lround(s * 60.0f))); }

private:
    int counter_ = 0;
};

}  // namespace vid::testing
