// The order components hear about their lives in: every awake of a scene before any start, start
// before the first update, nothing on inactive objects or disabled components.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/reflection.h"
#include "tests/support/test_engine.h"

namespace vid {

// One list shared by every probe, so the order between objects can be checked and entries outlast
// the components that wrote them.
std::vector<std::string> lifecycle_journal;

class LifecycleProbe : public Component {
public:
    std::string label;
    // Label "a" and hook "awake" give "a.awake", the form the expected lists below use.
    void note(const char* hook) { lifecycle_journal.push_back(label + "." + hook); }
    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixed_update() override { note("fixed"); }
    void late_update() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
};

// The registered field lets the scene text set the label, and it has to be set before awake for
// "a.awake" to come out right.
VID_REGISTER(LifecycleProbe) { FIELD(label); }

namespace {

std::vector<std::string> take_journal() {
    auto j = std::move(lifecycle_journal);
    // A moved-from vector may hold anything valid, so it is cleared to make sure the next hooks
    // start from an empty journal.
    lifecycle_journal.clear();
    return j;
}

// Two ordinary objects show the order between objects; Hidden is inactive as a whole, while Off is
// an active object whose component alone is disabled.
const char* two_objects = R"({"objects": [
  {"name": "A", "components": [{"type": "LifecycleProbe", "label": "a"}]},
  {"name": "B", "components": [{"type": "LifecycleProbe", "label": "b"}]},
  {"name": "Hidden", "active": false, "components": [{"type": "LifecycleProbe", "label": "h"}]},
  {"name": "Off", "components": [{"type": "LifecycleProbe", "label": "off", "enabled": false}]}
]})";

TEST(Lifecycle, EveryAwakeBeforeAnyStartAndStartBeforeUpdate) {
    test::TestEngine t;
    // The journal outlives each test's engine, so whatever an earlier test left in it is dropped
    // first.
    take_journal();
    ASSERT_NE(t.load_text(two_objects), nullptr);
    // Loading wakes and enables; the disabled component wakes but is not enabled.
    EXPECT_EQ(take_journal(), (std::vector<std::string>{"a.awake", "b.awake", "off.awake", "a.enable", "b.enable"}));
    t.frames(1);  // one frame of 1/60 s: no fixed step is due yet
    EXPECT_EQ(take_journal(),
              (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
    // About 0.0333 s have gathered by now; one step of 0.02 s leaves 0.0133 s, too little for a
    // second. Start does not appear again.
    t.frames(1);  // 2/60 s > 0.02 s: one fixed step, before the updates
    EXPECT_EQ(take_journal(),
              (std::vector<std::string>{"a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late"}));
}

TEST(Lifecycle, ActivatingAndDisablingDuringPlay) {
    test::TestEngine t;
    Scene* scene = t.load_text(two_objects);
    ASSERT_NE(scene, nullptr);
    t.frames(1);
    take_journal();

    // Hidden was not woken at load, so its awake comes now, inside set_active itself, while its
    // start waits for the next frame.
    scene->find("Hidden")->set_active(true);
    EXPECT_EQ(take_journal(), (std::vector<std::string>{"h.awake", "h.enable"}));
    scene->find("A")->get_component<LifecycleProbe>()->set_enabled(false);
    EXPECT_EQ(take_journal(), (std::vector<std::string>{"a.disable"}));
    t.frames(1);
    // Counting entries instead of comparing the whole list leaves open where the newcomer's hooks
    // fall among the others and how many fixed steps ran.
    auto j = take_journal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "h.start"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.update"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "off.update"), 0);

    scene->find("A")->get_component<LifecycleProbe>()->set_enabled(true);
    t.frames(1);
    j = take_journal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.start"), 0);  // start runs once in a lifetime
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.update"), 1);
}

// A parent's state reaches the child through active_in_hierarchy, while the child's own flag stays
// as it was. The child hears on_disable once, at the moment the parent is switched off, and
// nothing in the frames after.
TEST(Lifecycle, ParentDeactivationSilencesChildren) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Parent"},
      {"name": "Child", "parent": "Parent", "components": [{"type": "LifecycleProbe", "label": "c"}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    t.frames(1);
    take_journal();
    scene->find("Parent")->set_active(false);
    EXPECT_EQ(take_journal(), (std::vector<std::string>{"c.disable"}));
    EXPECT_TRUE(scene->find("Parent/Child")->active_self());
    EXPECT_FALSE(scene->find("Parent/Child")->active_in_hierarchy());
    t.frames(3);
    EXPECT_TRUE(take_journal().empty());
}

// Every disable comes before the first destroy. Off was awake but not enabled, so it is destroyed
// without a disable; Hidden was not woken and hears neither.
TEST(Lifecycle, UnloadDisablesAndDestroysEverything) {
    test::TestEngine t;
    ASSERT_NE(t.load_text(two_objects), nullptr);
    t.frames(1);
    take_journal();
    ASSERT_NE(t.load_text(R"({"objects": []})", "empty"), nullptr);
    EXPECT_EQ(take_journal(),
              (std::vector<std::string>{"a.disable", "b.disable", "a.destroy", "b.destroy", "off.destroy"}));
}

// Destroys things as it is switched off, as cleanup code does.
class TidyProbe : public Component {
public:
    // Set from the scene text, so one probe type covers both a component that dooms its sibling
    // and one that dooms itself.
    bool destroy_self = false;
    void on_disable() override {
        lifecycle_journal.push_back("tidy.disable");
        // This runs while the component may already be on its way out. The next line still uses
        // this object, so a destroy request must not free it before the hook returns.
        if (destroy_self) scene().destroy(*this);
        if (auto* other = get_component<LifecycleProbe>()) scene().destroy(*other);
    }
};

VID_REGISTER(TidyProbe) { FIELD(destroy_self); }

// Destroying an object or component calls on_disable, which asks for more destruction while the
// first is under way. Each component must still go exactly once, and C, which nobody destroys,
// must carry on.
TEST(Lifecycle, DestroyingFromOnDisableWhileBeingDestroyed) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
  {"name": "A", "components": [{"type": "TidyProbe"}, {"type": "LifecycleProbe", "label": "a"}]},
  {"name": "B", "components": [{"type": "TidyProbe", "destroy_self": true}]},
  {"name": "C", "components": [{"type": "LifecycleProbe", "label": "c"}]}
]})");
    ASSERT_NE(scene, nullptr);
    t.frames(1);
    take_journal();
    // A's cleanup dooms its sibling, which goes with A anyway; B's dooms itself a second time.
    scene->destroy(*scene->find("A"));
    scene->destroy(*scene->find("B")->get_component<TidyProbe>());
    // The checks wait for a frame, so they hold whether removal happens at the call or later in
    // the frame.
    t.frames(1);
    EXPECT_EQ(scene->find("A"), nullptr);
    EXPECT_EQ(scene->find("B")->get_component<TidyProbe>(), nullptr);
    // A took both of its components with it and B lost its only one, which leaves C's probe.
    EXPECT_EQ(scene->components().size(), 1u);
    const auto journal = take_journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.destroy"), 1);
    // One disable for each of the two TidyProbes; B's second request on itself adds none.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tidy.disable"), 2);
    t.frames(1);
    for (const auto& entry : take_journal()) EXPECT_TRUE(entry.starts_with("c.")) << entry;
}

TEST(Transform, WorldPoseFollowsTheParentAndReparentingKeepsOrResetsIt) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [
      {"name": "Room", "position": [10, 0, 0], "rotation": [0, 90, 0]},
      {"name": "Chair", "parent": "Room", "position": [0, 0, 2]},
      {"name": "Hand", "position": [1, 1, 1]}
    ]})");
    ASSERT_NE(scene, nullptr);
    GameObject* chair = scene->find("Room/Chair");
    // Turning 90 degrees about Y takes +Z to +X.
    const vec3 p = chair->transform.position();
    // The chair's local +Z offset of 2 becomes +X in the turned room: 10 + 2 = 12.
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    EXPECT_NEAR(chair->transform.euler_angles().y, 90, 1e-3);

    // True keeps the world pose, so the local position is recomputed under the new parent: (12, 0,
    // 0) less Hand's (1, 1, 1) is (11, -1, -1).
    chair->set_parent(scene->find("Hand"), true);
    EXPECT_NEAR(glm::distance(chair->transform.position(), vec3(12, 0, 0)), 0, 1e-4);
    // False keeps those local numbers as they are under Room, so this time the world position
    // changes instead.
    chair->set_parent(scene->find("Room"), false);
    EXPECT_NEAR(glm::distance(chair->transform.local_position, vec3(11, -1, -1)), 0, 1e-4);
    EXPECT_EQ(chair->path(), "Room/Chair");
}

TEST(Transform, EulerAnglesRoundTrip) {
    const vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 15}, {80, 200, 300}};
    for (vec3 e : cases) {
        const vec3 back = euler_from_quat(quat_from_euler(e));
        const quat a = quat_from_euler(e), b = quat_from_euler(back);
        // Several angle triples can describe one rotation, so the rotations are compared, not the
        // angles. A quaternion and its negative are the same rotation too, hence the absolute
        // value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << e.x << " " << e.y << " " << e.z;
    }
}

}  // namespace
}  // namespace vid
