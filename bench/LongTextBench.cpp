// Display texts of ten million characters: ParseReal alone, and a whole command on such a display
// (reading it, rejecting it and building the message that quotes it whole). A user waits for these,
// so they should stay well below a second; compare the times per iteration.
//
//   long_text_bench --benchmark_filter=Command     the commands only
#include "core/Calculator.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/StringCalculator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t kLength = 10'000'000;

enum Text { Ones, LeadingZeros, TinyFraction, Spaces, Letters };

std::string textOf(Text text)
{
    switch (text) {
    case Ones: return std::string(kLength, '1'); // N far too long: rejected
    case LeadingZeros: return std::string(kLength, '0') + "5"; // 5
    case TinyFraction: return "0," + std::string(kLength, '0') + "1"; // 0
    case Spaces: return std::string(kLength, ' ') + "2,5"; // 2,5
    case Letters: return std::string(kLength, 'x'); // rejected at the first character
    }
    return {};
}

void ParseRealTenMegabytes(benchmark::State& state, Text which)
{
    lorven::SetDecimalSeparator(",");
    const std::string text = textOf(which);
    for (auto _ : state) {
        try {
            lorven::Number value = lorven::ParseReal(text);
            benchmark::DoNotOptimize(value);
        } catch (const lorven::EConvertError& fault) {
            benchmark::DoNotOptimize(fault.message().size());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(ParseRealTenMegabytes, ones, Ones)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseRealTenMegabytes, leading_zeros, LeadingZeros)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseRealTenMegabytes, tiny_fraction, TinyFraction)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseRealTenMegabytes, spaces, Spaces)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseRealTenMegabytes, letters, Letters)->Unit(benchmark::kMillisecond);

// "+" on a ten-megabyte display held in a plain string: read, parse, and for a text that is no number
// the fault with its message of ten megabytes.
void CommandOnTenMegabyteDisplay(benchmark::State& state, Text which)
{
    lorven::SetDecimalSeparator(",");
    const std::string text = textOf(which);
    lorven::support::StringCalculator desk;
    for (auto _ : state) {
        state.PauseTiming();
        desk.display.setText(text);
        state.ResumeTiming();
        try {
            desk.calculator.applyOperator('+');
        } catch (const lorven::Exception& fault) {
            benchmark::DoNotOptimize(fault.message().size());
        }
    }
}
BENCHMARK_CAPTURE(CommandOnTenMegabyteDisplay, ones, Ones)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandOnTenMegabyteDisplay, leading_zeros, LeadingZeros)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandOnTenMegabyteDisplay, tiny_fraction, TinyFraction)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandOnTenMegabyteDisplay, spaces, Spaces)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandOnTenMegabyteDisplay, letters, Letters)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
