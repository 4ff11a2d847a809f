// ParseReal and FormatReal (exact rationals, GMP) side by side with the C library (strtold,
// snprintf "%.17Le" on the long double nearest each value) on the same texts and values, in the same
// run. The data is a mix of what the calculator meets: short
// typed numbers, shown results of 15 digits, scientific texts, long digit strings and the ends
// of the range. Each benchmark runs over one whole set per iteration; compare items_per_second.
//
// Beside them, each calculator command on its own (no window): the typed operands as display texts, "="
// after + − × ÷ % and ^, or a function, to the display's new text.
//
//   numbertext_bench --benchmark_filter=Mix       the realistic mix only
//   numbertext_bench --benchmark_filter=Command   the commands only
#include "core/CheckedMath.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/StringCalculator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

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
        const mpq_class value(static_cast<long>(1 + random() % 1000000), static_cast<long>(1 + random() % 9999));
        return lorven::FormatReal(lorven::Number(value));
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
    std::vector<lorven::Number> values; // what the calculator shows: the texts' values as a register keeps them
    std::vector<long double> nearest; // the same values as strtold reads them, for snprintf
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
                const lorven::Number value = lorven::ParseReal(text);
                // A register keeps the value exactly within the double range; the ends of the range of
                // texts stay as read.
                try {
                    const lorven::Number stored = lorven::checkedStore(value);
                    sets[s].values.push_back(stored.isZero() ? value : stored);
                } catch (const lorven::EOverflow&) {
                    sets[s].values.push_back(value);
                }
                sets[s].nearest.push_back(std::strtold(point.c_str(), nullptr));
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
        for (const lorven::Number& value : data.values)
            benchmark::DoNotOptimize(lorven::FormatReal(value));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.values.size()));
    state.SetLabel(kSetNames[state.range(0)]);
}

void BM_snprintf_17Le(benchmark::State& state)
{
    const Data& data = dataOf(static_cast<Set>(state.range(0)));
    char buffer[64];
    for (auto _ : state)
        for (const long double value : data.nearest) {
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

// A command on typed texts: the first operand and the operator are set up untimed, then the shown
// second operand (or the function's argument) is read, computed and the result shown.
struct CommandCase {
    const char* name;
    const char* first; // nullptr for a function
    char op;
    const char* shown;
    void (lorven::Calculator::*function)();
};
const CommandCase kCommands[] = {
    {"+", "12345,678", '+', "98,76", nullptr},
    {"-", "824984340,851", '-', "824984340,8501", nullptr},
    {"*", "1,1", '*', "1,1", nullptr},
    {"/", "1", '/', "3", nullptr},
    {"%", "19,99", '%', "15", nullptr},
    {"^ whole", "2", '^', "1023", nullptr},
    {"^ fractional", "948726740,74", '^', "19,609", nullptr},
    {"sqrt", nullptr, 0, "2", &lorven::Calculator::squareRoot},
    {"sin", nullptr, 0, "51713,172", &lorven::Calculator::sine},
    {"cos", nullptr, 0, "72630,001", &lorven::Calculator::cosine},
    {"tan", nullptr, 0, "12,345", &lorven::Calculator::tangent},
    {"cot", nullptr, 0, "12,345", &lorven::Calculator::cotangent},
    {"arcsin", nullptr, 0, "0,3", &lorven::Calculator::arcsine},
    {"arccos", nullptr, 0, "0,999986", &lorven::Calculator::arccosine},
    {"arctan", nullptr, 0, "3,5", &lorven::Calculator::arctangent},
    {"arccot", nullptr, 0, "3,5", &lorven::Calculator::arccotangent},
};

void BM_Command(benchmark::State& state)
{
    const CommandCase& command = kCommands[state.range(0)];
    lorven::SetDecimalSeparator(",");
    lorven::support::StringCalculator desk;
    if (command.first) {
        desk.display.start(command.first);
        desk.calculator.applyOperator(command.op);
    }
    for (auto _ : state) {
        desk.display.start(command.shown);
        if (command.function)
            (desk.calculator.*command.function)();
        else
            desk.calculator.evaluate();
        benchmark::DoNotOptimize(desk.display.held().data());
    }
    state.SetLabel(command.name);
}

void AllCommands(benchmark::internal::Benchmark* benchmark)
{
    for (int c = 0; c < static_cast<int>(std::size(kCommands)); ++c)
        benchmark->Arg(c);
}

BENCHMARK(BM_Command)->Apply(AllCommands);
BENCHMARK(BM_ParseReal)->Apply(AllSets);
BENCHMARK(BM_strtold)->Apply(AllSets);
BENCHMARK(BM_FormatReal)->Apply(AllSets);
BENCHMARK(BM_snprintf_17Le)->Apply(AllSets);

} // namespace

BENCHMARK_MAIN();
