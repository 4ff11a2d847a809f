// ParseReal and FormatReal side by side with the C library (strtold, snprintf "%.17Le") on the
// same texts and values, in the same run. The data is a mix of what the calculator meets: short
// typed numbers, shown results of 15 digits, scientific texts, long digit strings and the ends
// of the range. Each benchmark runs over one whole set per iteration; compare items_per_second.
//
//   numbertext_bench --benchmark_filter=Mix     the realistic mix only
#include "core/NumberText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using lorven::Extended;

enum Set { Mix, Typed, Shown, Scientific, LongDigits, Extremes, SetCount };
const char* const kSetNames[] = {"Mix", "Typed", "Shown", "Scientific", "LongDigits", "Extremes"};

std::string randomDigits(std::mt19937_64& random, int count)
{
    std::string digits;
    digits += static_cast<char>('1' + random() % 9);
    while (static_cast<int>(digits.size()) < count)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// One text of a set, with "," as the separator.
std::string textOf(Set set, std::mt19937_64& random)
{
    switch (set) {
    case Typed: { // what a user types: 1 to 6 digits, maybe a fraction of 1 to 3 digits
        std::string text = (random() % 5 == 0 ? "-" : "") + randomDigits(random, 1 + random() % 6);
        if (random() % 2)
            text += "," + randomDigits(random, 1 + random() % 3);
        return text;
    }
    case Shown: { // a result as the display shows it: up to 15 digits from a quotient
        const double value = static_cast<double>(1 + random() % 1000000) / static_cast<double>(1 + random() % 9999);
        return lorven::FormatReal(value);
    }
    case Scientific: {
        std::string text = randomDigits(random, 1 + random() % 15);
        if (text.size() > 1)
            text.insert(1, ",");
        const int exponent = static_cast<int>(random() % 640) - 330;
        return text + "E" + std::to_string(exponent);
    }
    case LongDigits: {
        std::string text = randomDigits(random, 16 + random() % 10);
        text.insert(1 + random() % 5, ",");
        return text;
    }
    case Extremes: {
        static const char* const texts[] = {"1,79769313486232E308", "4,94065645841247E-324", "1E4931",
            "9,99999999999999E4931", "3,64519953188247E-4951", "2,2250738585072E-308", "1E-4000", "9,99E3000"};
        return texts[random() % std::size(texts)];
    }
    case Mix:
    case SetCount: break;
    }
    // The mix: mostly typed and shown numbers, some scientific, a few long or extreme.
    const auto pick = random() % 100;
    const Set from = pick < 40 ? Typed : pick < 75 ? Shown : pick < 90 ? Scientific : pick < 97 ? LongDigits : Extremes;
    return textOf(from, random);
}

struct Data {
    std::vector<std::string> commaTexts; // for ParseReal
    std::vector<std::string> pointTexts; // the same texts for strtold ("C" locale)
    std::vector<Extended> values; // what the calculator shows: the texts' values as doubles
};

const Data& dataOf(Set set)
{
    static std::vector<Data> all = [] {
        lorven::SetDecimalSeparator(",");
        std::vector<Data> sets(SetCount);
        for (int s = 0; s < SetCount; ++s) {
            std::mt19937_64 random(1000 + s);
            for (int i = 0; i < 4096; ++i) {
                const std::string text = textOf(static_cast<Set>(s), random);
                std::string point = text;
                for (char& c : point)
                    if (c == ',')
                        c = '.';
                sets[s].commaTexts.push_back(text);
                sets[s].pointTexts.push_back(point);
                const Extended value = lorven::ParseReal(text);
                const double stored = static_cast<double>(value);
                // The registers hold doubles; the ends of the extended range stay extended.
                sets[s].values.push_back(std::isfinite(stored) && stored != 0 ? stored : value);
            }
        }
        return sets;
    }();
    return all[set];
}

void BM_ParseReal(benchmark::State& state)
{
    const Data& data = dataOf(static_cast<Set>(state.range(0)));
    lorven::SetDecimalSeparator(",");
    for (auto _ : state)
        for (const std::string& text : data.commaTexts)
            benchmark::DoNotOptimize(lorven::ParseReal(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.commaTexts.size()));
    state.SetLabel(kSetNames[state.range(0)]);
}

void BM_strtold(benchmark::State& state)
{
    const Data& data = dataOf(static_cast<Set>(state.range(0)));
    for (auto _ : state)
        for (const std::string& text : data.pointTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.pointTexts.size()));
    state.SetLabel(kSetNames[state.range(0)]);
}

void BM_FormatReal(benchmark::State& state)
{
    const Data& data = dataOf(static_cast<Set>(state.range(0)));
    lorven::SetDecimalSeparator(",");
    for (auto _ : state)
        for (const Extended value : data.values)
            benchmark::DoNotOptimize(lorven::FormatReal(value));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.values.size()));
    state.SetLabel(kSetNames[state.range(0)]);
}

void BM_snprintf_17Le(benchmark::State& state)
{
    const Data& data = dataOf(static_cast<Set>(state.range(0)));
    char buffer[64];
    for (auto _ : state)
        for (const Extended value : data.values) {
            std::snprintf(buffer, sizeof buffer, "%.17Le", value);
            benchmark::DoNotOptimize(buffer);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.values.size()));
    state.SetLabel(kSetNames[state.range(0)]);
}

void AllSets(benchmark::internal::Benchmark* benchmark)
{
    for (int s = 0; s < SetCount; ++s)
        benchmark->Arg(s);
}

BENCHMARK(BM_ParseReal)->Apply(AllSets);
BENCHMARK(BM_strtold)->Apply(AllSets);
BENCHMARK(BM_FormatReal)->Apply(AllSets);
BENCHMARK(BM_snprintf_17Le)->Apply(AllSets);

} // namespace

BENCHMARK_MAIN();
