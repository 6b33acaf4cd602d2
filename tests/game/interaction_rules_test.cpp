// The interaction rule table: every rule in order, not exclusive, each seeing the target as the
// rules before it left it.
#include <gtest/gtest.h>

#include <string>

#include "game/interaction/interaction_rules.h"
#include "game/interaction/sc_raycast.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

// Runs a small rule table twice on one can and records, a letter per action, which rules fired and
// in what order. The actions append to ran, which is shared by the whole table and so is cleared
// before each run.
std::string ran;

const InteractionRule rules[] = {
    {"the name", {.name = "kaleng_soda"}, nullptr, [](sc_raycast&, GameObject&) { ran += "a"; }},
    {"a dialog",
     {.tag = "dialog"},
     nullptr,
     [](sc_raycast&, GameObject& t) {
         ran += "b";
         t.tag = "benda";
     }},
    {"an item", {.tag = "benda"}, nullptr, [](sc_raycast&, GameObject&) { ran += "c"; }},
    {"part of the name",
     {.name = "soda", .contains = true},
     [](sc_raycast& r, GameObject&) { return r.id_vending == 1; },
     [](sc_raycast&, GameObject&) { ran += "d"; }},
    {"another name", {.tag = "benda", .name = "soda"}, nullptr, [](sc_raycast&, GameObject&) { ran += "e"; }},
};

TEST(InteractionRules, EveryMatchingRuleRunsInOrderAndSeesEarlierRetags) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [{"name": "kaleng_soda", "tag": "dialog",
        "components": [{"type": "sc_raycast"}]}]})");
    ASSERT_TRUE(scene);
    GameObject& can = *scene->find("kaleng_soda");
    sc_raycast& r = *can.get_component<sc_raycast>();

    ran.clear();
    EXPECT_EQ(run_interaction_rules(rules, r, can), 3);
    EXPECT_EQ(ran, "abc") << "the dialog rule's retag lets the item rule run after it";

    ran.clear();
    r.id_vending = 1;
    // The can kept its benda tag from the first run, so the dialog rule no longer matches; the
    // id_vending rule takes its place and the count stays 3.
    EXPECT_EQ(run_interaction_rules(rules, r, can), 3);
    EXPECT_EQ(ran, "acd");
}

}  // namespace
}  // namespace vid
