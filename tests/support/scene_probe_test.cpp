// The tests' scene probe: a missing object or component ends one test with its name.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid::test {
namespace {

// The expected exceptions are caught inside the test, so they do not reach gtest and count as
// failures.
TEST(SceneProbe, NamesWhatIsMissingInsteadOfCrashing) {
    TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [{"name": "Panel"},
        {"name": "Label", "parent": "Panel", "components": [{"type": "Text", "text": "hi"}]}]})");
    ASSERT_TRUE(scene);
    EXPECT_EQ(probe<Text>(scene, "Panel").text, "hi") << "a component on a child will do";
    EXPECT_EQ(&probe(scene, "Panel/Label"), scene->find("Label"));
    try {
        // The object lookup throws before a Text is searched for, so ADD_FAILURE runs only if
        // nothing was thrown.
        probe<Text>(scene, "Ghost");
        ADD_FAILURE() << "a missing object was found";
    } catch (const ProbeMissing& e) {
        EXPECT_NE(std::string(e.what()).find("Ghost"), std::string::npos);
    }
    try {
        // The scene is checked before find is called on it, so a null one gives the same
        // exception.
        probe(nullptr, "Panel");
        ADD_FAILURE() << "a missing scene was searched";
    } catch (const ProbeMissing&) {
    }
}

}  // namespace
}  // namespace vid::test
