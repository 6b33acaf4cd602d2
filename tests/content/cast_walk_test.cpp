// The cast's walks keep each foot planted while the body passes over it: moved at the walking
// speed their controllers are made for (content/controllers/README.md: 1.2 m a second at
// animator speed 1), a foot on the ground does not slide along it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

constexpr float walk_speed = 1.2f;

GameObject* descendant(GameObject& at, const std::string& name) {
    if (at.name == name) return &at;
    for (GameObject* c : at.children())
        if (GameObject* found = descendant(*c, name)) return found;
    return nullptr;
}

struct Walker {
    std::string prefab;
    int aksi, aksi2;  // aksi2 -1: the controller has only "aksi"
};

TEST(CastWalk, FeetStayPutOnTheGroundAtTheWalkingSpeed) {
    const std::vector<Walker> walkers = {{"cast_mother", 2, -1},          {"cast_rizud", 2, -1},
                                         {"cast_rizud_mother", 2, -1},    {"cast_antagonist", 1, 11},
                                         {"cast_passerby", 5, -1},        {"cast_sister", 1, -1},
                                         {"cast_vedez_new_hands", 5, -1}, {"cast_vidiru", 0, 9}};
    for (const Walker& w : walkers) {
        SCOPED_TRACE(w.prefab);
        test::TestEngine t;
        Scene* s = t.load_text(R"({"objects": [{"prefab": ")" + w.prefab + R"(", "name": "walker"}]})");
        ASSERT_NE(s, nullptr);
        GameObject* root = s->find("walker");
        auto* anim = root->get_component<Animator>();
        ASSERT_NE(anim, nullptr);
        t.frames(1);  // the scene starts, and its animators with their parameters at the defaults
        anim->set_integer("aksi", w.aksi);
        if (w.aksi2 >= 0) anim->set_integer("aksi2", w.aksi2);
        GameObject* foot = descendant(*root, "foot_r");
        ASSERT_NE(foot, nullptr);

        const float dt = 1.0f / 60.0f;
        std::vector<vec3> track;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            root->transform.local_position.z += walk_speed * dt;
            t.frames(1);
            if (frame >= 30) track.push_back(foot->transform.position());
        }
        float lowest = track[0].y;
        for (auto& p : track) lowest = std::min(lowest, p.y);
        // Every run of frames with the foot down: it may settle a little, never glide.
        int runs = 0;
        for (std::size_t i = 0; i < track.size();) {
            if (track[i].y > lowest + 0.01f) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j + 1 < track.size() && track[j + 1].y <= lowest + 0.01f) ++j;
            const float seconds = float(j - i) * dt;
            if (seconds >= 0.15f) {
                ++runs;
                const float slide = std::abs(track[j].z - track[i].z) / seconds;
                EXPECT_LT(slide, 0.3f * walk_speed)
                    << "foot slides at " << slide << " m/s over frames " << i << "-" << j;
            }
            i = j + 1;
        }
        EXPECT_GE(runs, 2) << "the foot never rests on the ground";
        // And it does walk: over the run the foot travelled with the body.
        EXPECT_NEAR(track.back().z - track.front().z, walk_speed * float(track.size() - 1) * dt, 0.6f);
    }
}

}  // namespace
}  // namespace vid
