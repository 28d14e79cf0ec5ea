#pragma once
// The one fiscal year this edition keeps returns for. The period window
// offers it and no other, a new return always takes it, and the start
// screen and the start-up failure box name it: every one of them reads it
// here.

#include <cstdint>

namespace retdesk {

inline constexpr std::int32_t kEjercicioPrograma = 2005;

}  // namespace retdesk
