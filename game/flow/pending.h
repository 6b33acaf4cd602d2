#pragma once
// Operations whose behaviour comes with later work. Each such body is the one line below's macro,
// which traces "pending: CLASS.OPERATION" the first time it runs, so the story can already call
// through the real names and what is left shows in one search.
#include <string_view>

namespace vid {

// `signature` is the compiler's pretty name of the operation; the trace names its class and
// operation only.
void trace_pending_once(std::string_view signature);

}  // namespace vid

#define PENDING_OPERATION() ::vid::trace_pending_once(__PRETTY_FUNCTION__)
