// Why the registers hold exact rationals and not binary numbers of a fixed precision: the same
// subtraction of two typed texts, from the texts to the shown 15 digits, with the core (GMP rationals)
// and with MPFR numbers of 128 bits, timed side by side; and, printed before the timings, what each
// shows where a fixed binary precision is not enough.
//
//   build/bench/number_choice_bench
#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <cstdio>
#include <string>

namespace {

const char* const kFirst = "824984340.8510";
const char* const kSecond = "824984340.8501";

// The 15 shown digits and the decimal exponent of a binary number, as MPFR rounds it.
std::string binaryShown(mpfr_srcptr value)
{
    char digits[32];
    mpfr_exp_t exponent;
    mpfr_get_str(digits, &exponent, 10, 15, value, MPFR_RNDN);
    return std::string(digits) + " x 10^" + std::to_string(exponent - 15);
}

void Rationals(benchmark::State& state)
{
    lorven::SetDecimalSeparator(".");
    for (auto _ : state) {
        const lorven::Number first = lorven::checkedStore(lorven::ParseReal(kFirst));
        const lorven::Number second = lorven::checkedStore(lorven::ParseReal(kSecond));
        benchmark::DoNotOptimize(lorven::FormatReal(lorven::checkedSubtract(first, second)));
    }
}
BENCHMARK(Rationals);

void Binary128(benchmark::State& state)
{
    for (auto _ : state) {
        mpfr_t first, second;
        mpfr_inits2(128, first, second, static_cast<mpfr_ptr>(nullptr));
        mpfr_strtofr(first, kFirst, nullptr, 10, MPFR_RNDN);
        mpfr_strtofr(second, kSecond, nullptr, 10, MPFR_RNDN);
        mpfr_sub(first, first, second, MPFR_RNDN);
        benchmark::DoNotOptimize(binaryShown(first));
        mpfr_clears(first, second, static_cast<mpfr_ptr>(nullptr));
    }
}
BENCHMARK(Binary128);

void printWhereTheyDiffer()
{
    lorven::SetDecimalSeparator(".");
    const char* const nearHalf = "1.00000000000000499999999999999999999999999999";
    mpfr_t value;
    mpfr_init2(value, 128);
    mpfr_strtofr(value, nearHalf, nullptr, 10, MPFR_RNDN);
    std::printf("%s + 0: rationals %s, 128 bits %s\n", nearHalf,
        lorven::FormatReal(lorven::ParseReal(nearHalf)).c_str(), binaryShown(value).c_str());
    mpfr_strtofr(value, "1e300", nullptr, 10, MPFR_RNDN);
    mpfr_fmod_ui(value, value, 360, MPFR_RNDN);
    mpfr_t exactTurn;
    mpfr_init2(exactTurn, 2048);
    mpfr_strtofr(exactTurn, "1e300", nullptr, 10, MPFR_RNDN);
    mpfr_fmod_ui(exactTurn, exactTurn, 360, MPFR_RNDN);
    std::printf(
        "10^300 modulo 360: exactly %s, at 128 bits %s\n", binaryShown(exactTurn).c_str(), binaryShown(value).c_str());
    mpfr_clears(value, exactTurn, static_cast<mpfr_ptr>(nullptr));
}

} // namespace

int main(int argc, char** argv)
{
    printWhereTheyDiffer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
