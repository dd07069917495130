// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// std::bit_cast where the C++ library lacks it (emscripten's is older than
// its compiler): the compiler's builtin, constexpr as the standard one is.
#include <type_traits>

namespace numtext {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace numtext
