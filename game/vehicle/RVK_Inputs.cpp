/*
 * Converts the shared input record to and from a JSON object with four named numbers. Decoding is
 * all or nothing: values gather in a local copy, and the caller's pointer changes only after each
 * key has been accepted.
 */
#include "game/vehicle/RVK_Inputs.h"

namespace vid {

bool FieldCodec<std::shared_ptr<RVK_Inputs>>::decode(const Json& j, std::shared_ptr<RVK_Inputs>& out,
                                                     const RefResolver& r, std::string& error) {
    if (!j.is_object()) {
        error = "expected {\"throttleInput\": ..., \"steerInput\": ..., \"brakeInput\": ..., \"handbrakeInput\": ...}";
        return false;
    }
    // Starting from the current values lets a partial object work: {"throttleInput": 1} over a
    // brake of 0.5 leaves the brake at 0.5.
    RVK_Inputs in = out ? *out : RVK_Inputs{};
    for (auto& [key, value] : j.items()) {
        float* slot = key == "throttleInput"    ? &in.throttleInput
                      : key == "steerInput"     ? &in.steerInput
                      : key == "brakeInput"     ? &in.brakeInput
                      : key == "handbrakeInput" ? &in.handbrakeInput
                                                : nullptr;
        // An unknown key is an error, so a misspelled name is reported and not silently dropped.
        if (!slot) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
        if (!FieldCodec<float>::decode(value, *slot, r, error)) {
            error = key + ": " + error;
            return false;
        }
    }
    // A new record is made, so other holders of the old pointer keep their values.
    out = std::make_shared<RVK_Inputs>(in);
    return true;
}

Json FieldCodec<std::shared_ptr<RVK_Inputs>>::encode(const std::shared_ptr<RVK_Inputs>& v) {
    if (!v) return nullptr;
    return Json{{"throttleInput", v->throttleInput},
                {"steerInput", v->steerInput},
                {"brakeInput", v->brakeInput},
                {"handbrakeInput", v->handbrakeInput}};
}

}  // namespace vid
