/*
 * Shortens a function signature to its class and operation and logs that name once per run. The
 * names already logged are kept in a set for the program's lifetime, so overloads of one operation
 * share a single line.
 */
#include "game/flow/pending.h"

#include <set>
#include <string>

#include "engine/core/log.h"

namespace vid {

namespace {

// "void vid::sc_raycast::bisa_gerakan_player(bool, int)" -> "sc_raycast.bisa_gerakan_player"
std::string class_and_operation(std::string_view signature) {
    // Cut at the parenthesis first, so that a `::` in a parameter type is not taken for the one
    // before the operation.
    const auto open = signature.find('(');
    std::string_view head = signature.substr(0, open);
    const auto name_start = head.rfind("::");
    if (name_start == std::string_view::npos) return std::string(head);
    const std::string_view operation = head.substr(name_start + 2);
    head = head.substr(0, name_start);
    // Stops at a space or a colon, which drops both a return type and a namespace.
    const auto class_start = head.find_last_of(": ");
    const std::string_view owner = class_start == std::string_view::npos ? head : head.substr(class_start + 1);
    return std::string(owner) + "." + std::string(operation);
}

}  // namespace

void trace_pending_once(std::string_view signature) {
    static std::set<std::string> traced;
    std::string name = class_and_operation(signature);
    if (traced.insert(name).second) log("pending: ", name);
}

}  // namespace vid
