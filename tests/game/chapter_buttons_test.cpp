// A button press runs each of its operations once: a chapter that connects a prefab's button
// again, beside the prefab's own connection, would laugh (or strike, or skip) twice per tap.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

bool same(const EventBinding& a, const EventBinding& b) {
    const Json none;
    return a.target == b.target && a.op == b.op && a.has_argument == b.has_argument &&
           (a.argument ? *a.argument : none) == (b.argument ? *b.argument : none);
}

// "widget.event -> operation" for each binding that repeats an earlier one of the same event.
std::string repeated_bindings(Scene& scene) {
    std::string found;
    for (const auto& object : scene.objects())
        for (const auto& component : object->components())
            for (const FieldInfo& field : component->type().fields) {
                if (field.type_name != "event") continue;
                const auto* event = static_cast<const Event*>(field.address(*component));
                for (std::size_t i = 0; i < event->bindings.size(); ++i)
                    for (std::size_t j = 0; j < i; ++j)
                        if (same(event->bindings[i], event->bindings[j]))
                            found += object->path() + "." + field.name + " -> " + event->bindings[i].op->name + "\n";
            }
    return found;
}

TEST(ChapterButtons, EachPressRunsItsOperationsOnce) {
    for (const char* name :
         {"scene_dibully_di_awal", "scene_ditabrak", "scene_game_rumah_vidiru_ke_2", "scene_rumah_rizud"}) {
        test::TestEngine t;
        ASSERT_TRUE(t.engine.scenes().load_now(name)) << name;
        t.frames(1);
        EXPECT_EQ(repeated_bindings(*t.engine.scenes().active()), "") << name;
    }
}

}  // namespace
}  // namespace vid
