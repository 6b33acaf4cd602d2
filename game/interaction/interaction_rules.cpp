/*
 * Tests a target against a table of rules and runs those that match, each test seeing what earlier
 * runs left behind.
 */
#include "game/interaction/interaction_rules.h"

#include "engine/core/game_object.h"

namespace vid {

bool rule_matches(const InteractionRule& rule, sc_raycast& r, GameObject& target) {
    const RuleMatch& m = rule.match;
    if (!m.tag.empty() && target.tag != m.tag) return false;
    if (!m.name.empty()) {
        const std::string_view name = target.name;
        // With contains, a target named cube_pagar_rumah_3 matches cube_pagar_rumah; without it
        // the names must be equal.
        if (m.contains ? name.find(m.name) == std::string_view::npos : name != m.name) return false;
    }
    return !rule.condition || rule.condition(r, target);
}

int run_interaction_rules(std::span<const InteractionRule> rules, sc_raycast& r, GameObject& target) {
    int ran = 0;
    for (const InteractionRule& rule : rules)
        if (rule_matches(rule, r, target)) {
            if (rule.run) rule.run(r, target);
            // A matching rule with a null run is counted too.
            ++ran;
        }
    return ran;
}

}  // namespace vid
