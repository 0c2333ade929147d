// SPDX-License-Identifier: MIT
// The whole guided demonstration played by kurvix-trace's core, its pauses
// printed but not waited for, into a stream that only counts the events; and
// the slowest drawings within the file's limits played so, as
// `kurvix-trace < FILE` plays them, to their end or to the command past the
// replay budget.

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>

#include "bench/benchmarks.h"
#include "tests/adversarial_drawings.h"
#include "tools/scenario_runner.h"

namespace kurvix::bench {

namespace {

// Counts the lines written to it and keeps nothing.
class LineCounter final : public std::streambuf {
public:
    std::int64_t lines() const { return lines_; }

protected:
    int_type overflow(int_type c) override
    {
        lines_ += c == '\n';
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        lines_ += std::count(text, text + count, '\n');
        return count;
    }

private:
    std::int64_t lines_ = 0;
};

void demonstration(benchmark::State& state)
{
    LineCounter counter;
    std::ostream sink(&counter);
    for (auto _ : state) {
        std::istringstream script("click N20\n");
        runScenario(script, sink, sink, '.');
    }
    const auto events = static_cast<double>(counter.lines());
    state.counters["events"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
    state.counters["events/s"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
}

// Keeps nothing, as `> /dev/null` does: counting the lines of billions of
// bytes would cost more than the runner's own blanking.
class ByteCounter final : public std::streambuf {
public:
    std::int64_t bytes() const { return bytes_; }

protected:
    int_type overflow(int_type c) override
    {
        ++bytes_;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        bytes_ += count;
        return count;
    }

private:
    std::int64_t bytes_ = 0;
};

void playDrawing(benchmark::State& state, const std::string& text)
{
    ByteCounter counter;
    std::ostream sink(&counter);
    int status = 0;
    for (auto _ : state) {
        std::istringstream script(text);
        status = runScenario(script, sink, sink, '.');
    }
    state.counters["status"] = status;
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(counter.bytes()), benchmark::Counter::kAvgIterations);
}

}  // namespace

std::vector<Comparison> registerDemonstrationBenchmark()
{
    benchmark::RegisterBenchmark("demonstration", demonstration)->Unit(benchmark::kMillisecond);
    for (const auto& [name, text] : testing::slowestDrawings())
        benchmark::RegisterBenchmark(("runner/" + name).c_str(), playDrawing, text)->Unit(benchmark::kMillisecond);
    return {};
}

}  // namespace kurvix::bench
