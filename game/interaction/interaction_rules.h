#pragma once
// The interaction rules as an ordered table, held row by row against the game's list. On
// interact every rule is tested in order against the target's tag and name as they stand at that
// moment; rules are not exclusive, and a rule that retags the target changes the tests after it.
//
//     const InteractionRule rules[] = {
//         {"Cube", {.name = "Cube"}, nullptr, look_at_cut_scene},
//         {"a door at home", {.tag = "pintu"}, in_the_house, open_the_door},
//         {"a fence stone", {.name = "cube_pagar_rumah", .contains = true}, nullptr, put_the_stone},
//     };
//     run_interaction_rules(rules, raycaster, target);
#include <span>
#include <string_view>

namespace vid {

class GameObject;
class sc_raycast;

struct RuleMatch {
    std::string_view tag{};   // the tag the target must carry; empty: any
    std::string_view name{};  // the target's name, or a part of it with `contains`; empty: any
    bool contains = false;
};

struct InteractionRule {
    std::string_view label;  // what the rule is about, for readers and traces
    RuleMatch match;
    bool (*condition)(sc_raycast& r, GameObject& target);  // a further test; null: none
    void (*run)(sc_raycast& r, GameObject& target);
};

bool rule_matches(const InteractionRule& rule, sc_raycast& r, GameObject& target);
// Runs every matching rule in order; the number that ran.
int run_interaction_rules(std::span<const InteractionRule> rules, sc_raycast& r, GameObject& target);

}  // namespace vid
