// Rizud's house is visited by day and returned to in the evening: each evening camera carries the
// evening's light and fog, so whichever of them is on, the frame is lit as night, and the day's
// cameras are lit as day.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// The groups are told apart by what the scene shows through them: the test holds these four to one
// shared light, and the nine below to a darker one.
const char* const day_cameras[] = {"Camera_ngeliatin_ibu_dan_anak_1", "Camera_ngeliatin_ibu_dan_anak_2",
                                   "Camera_ngeliatin_ibu_dan_anak_3", "Camera_ngeliatin_anak_dan_prayer_hand_1"};
const char* const evening_cameras[] = {"Camera_ngeliatin_anak_dan_prayer_hand_2",
                                       "Camera_ngeliatin_anak_dan_prayer_hand_3",
                                       "Camera_ngeliatin_anak_dan_prayer_hand_4",
                                       "Camera_ngeliatin_anak_dan_prayer_hand_5",
                                       "Camera_ngeliatin_anak_dan_prayer_hand_6",
                                       "Camera_scene_kapak_1",
                                       "Camera_scene_kapak_2",
                                       "Camera_scene_close_up_kaki_kanan",
                                       "Camera_scene_close_up_kaki_kiri"};

// Only `shown` of the story's cameras is on, as after a cut.
FrameView frame_through(Scene& scene, const std::string& shown) {
    // The comparison is by text, since `shown` is a std::string, so a name absent from both lists
    // would turn every story camera off. Each name must exist in the scene: the result of find is
    // dereferenced unchecked.
    for (const char* name : day_cameras) scene.find(name)->set_active(shown == name);
    for (const char* name : evening_cameras) scene.find(name)->set_active(shown == name);
    FrameView view;
    // The view is built straight after the switch, with no engine frame in between, so the light
    // must follow from which camera is active at this moment.
    build_frame_view(scene, {1280, 720}, view);
    return view;
}

// An unweighted sum of the channels, enough to compare two ambient colours but not a measure of
// perceived brightness.
float brightness(Color c) { return c.r + c.g + c.b; }

TEST(RizudHouseLight, DayCamerasSeeTheAfternoonAndEveningCamerasTheNight) {
    test::TestEngine t;
    ASSERT_TRUE(t.engine.scenes().load_now("scene_rumah_rizud"));
    t.frames(2);
    Scene& scene = *t.engine.scenes().active();

    // The first day camera sets the reference that every later view is compared with, so its
    // camera and sun are asserted before anything relies on them.
    const FrameView day = frame_through(scene, day_cameras[0]);
    ASSERT_TRUE(day.camera);
    ASSERT_TRUE(day.has_sun);
    for (const char* name : day_cameras) {
        const FrameView view = frame_through(scene, name);
        ASSERT_TRUE(view.camera) << name;
        // Comparing the owning object proves that the camera just switched on was picked, and not
        // another one that happens to give the same light.
        EXPECT_EQ(&view.camera->game_object(), scene.find(name)) << name;
        EXPECT_EQ(view.ambient, day.ambient) << name;
        EXPECT_EQ(view.sun.color, day.sun.color) << name;
    }
    for (const char* name : evening_cameras) {
        const FrameView view = frame_through(scene, name);
        ASSERT_TRUE(view.camera) << name;
        EXPECT_EQ(&view.camera->game_object(), scene.find(name)) << name;
        // Ambient must fall below half of the day's, and the sun colour further down below a
        // quarter. Both are relative limits, so retuning the day moves them too.
        EXPECT_LT(brightness(view.ambient), brightness(day.ambient) * 0.5f) << name;
        EXPECT_GT(view.fog_density, day.fog_density) << name;
        ASSERT_TRUE(view.has_sun) << name;
        // The sun's colour is a vector with x, y and z, so it is summed here by hand instead of
        // through brightness().
        EXPECT_LT(view.sun.color.x + view.sun.color.y + view.sun.color.z,
                  (day.sun.color.x + day.sun.color.y + day.sun.color.z) * 0.25f)
            << name << ": the moon, not the afternoon sun";
    }
}

}  // namespace
}  // namespace vid
