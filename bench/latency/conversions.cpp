// SPDX-License-Identifier: GPL-3.0-or-later
#include "latency/conversions.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <string_view>

#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace bench {

namespace {

// Typical field contents: an FSB, a voltage, a clock, the exponent limits.
constexpr std::array<std::string_view, kTextsPerIteration> kTexts{"133.33", "1.75", "1333.3", "0.0001",
                                                                 "1.5E20"};

std::array<double, kTextsPerIteration> Values() {
  // Zero-filled, so a text that from_chars could not parse would leave 0 in its slot.
  std::array<double, kTextsPerIteration> values{};
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    std::from_chars(kTexts[i].data(), kTexts[i].data() + kTexts[i].size(), values[i]);
  return values;
}

// One pass of the state loop converts all of kTexts, so the time reported covers
// kTextsPerIteration conversions, and main.cpp divides by that count. DoNotOptimize keeps the
// compiler from dropping results that nobody reads.
void TextToNumber(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view text : kTexts) benchmark::DoNotOptimize(numtext::TextToNumber(text, {}));
}

void FromChars(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view text : kTexts) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
}

void NumberToText(benchmark::State& state) {
  // Parsed before the timed loop, so that reading the texts does not count towards the figure.
  const auto values = Values();
  for (auto _ : state)
    for (double value : values) benchmark::DoNotOptimize(numtext::NumberToText(value, false));
}

// The same job as NumberToText: 15 significant digits, into a string.
void ToChars(benchmark::State& state) {
  const auto values = Values();
  for (auto _ : state)
    for (double value : values) {
      char buffer[32];
      // With 15 digits in general format 133.33 stays "133.33" and 1.5E20 becomes "1.5e+20".
      // to_chars writes no terminating zero, so the string is built up to the returned end.
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
      benchmark::DoNotOptimize(std::string(buffer, end));
    }
}

}  // namespace

// The returned pairs must repeat the registered names exactly, because main.cpp looks up the
// medians by them; a name that differs drops its comparison from the targets without a message.
std::vector<std::pair<std::string, std::string>> RegisterConversionBenchmarks() {
  benchmark::RegisterBenchmark("text/TextToNumber", TextToNumber)->Unit(benchmark::kNanosecond);
  benchmark::RegisterBenchmark("text/from_chars", FromChars)->Unit(benchmark::kNanosecond);
  benchmark::RegisterBenchmark("text/NumberToText", NumberToText)->Unit(benchmark::kNanosecond);
  benchmark::RegisterBenchmark("text/to_chars", ToChars)->Unit(benchmark::kNanosecond);
  return {{"text/TextToNumber", "text/from_chars"}, {"text/NumberToText", "text/to_chars"}};
}

}  // namespace bench
