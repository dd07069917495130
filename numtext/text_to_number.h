#pragma once
#include <functional>
#include <string_view>

namespace numtext {

inline constexpr std::string_view kTooManySeparators = "    Zuviele Trennzeichen!";

// Shows kTooManySeparators and waits for the user; the window layer installs it.
using SeparatorWarning = std::function<void(std::string_view message)>;
void SetSeparatorWarning(SeparatorWarning warning);

// Reads a number typed with "." or ",". Two or more separators: the warning,
// then 0. Anything else that is not a number throws ConversionError; a value
// beyond the double range throws Overflow.
double TextToNumber(std::string_view text, bool comma);

}  // namespace numtext
