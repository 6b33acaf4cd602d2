/*
 * Converts text alignments to and from the names used in JSON, with one table serving both
 * directions so that what encode writes decode reads back.
 */
#include "engine/ui/text.h"

#include <array>

namespace vid {
namespace {

// The order must match TextAlignment, as an entry's index is the enum's value: "middle_center" is
// entry 4, and so is MiddleCenter.
constexpr std::array<const char*, 9> alignment_names = {
    "upper_left",   "upper_center", "upper_right",  "middle_left", "middle_center",
    "middle_right", "lower_left",   "lower_center", "lower_right",
};

}  // namespace

bool FieldCodec<TextAlignment>::decode(const Json& j, TextAlignment& out, const RefResolver&, std::string& error) {
    if (j.is_string()) {
        for (std::size_t i = 0; i < alignment_names.size(); ++i) {
            if (j.get<std::string>() == alignment_names[i]) {
                out = TextAlignment(i);
                return true;
            }
        }
    }
    // Unknown names and values that are not strings both end here, with `out` left untouched.
    error =
        "expected an alignment: upper_left, upper_center, upper_right, middle_left, middle_center, "
        "middle_right, lower_left, lower_center or lower_right";
    return false;
}

Json FieldCodec<TextAlignment>::encode(TextAlignment v) { return alignment_names[std::size_t(v)]; }

}  // namespace vid
