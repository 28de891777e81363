/*
 * Times the parsing of one JSON text by core::PlinthJson and by nlohmann::json, so that the two
 * can be compared. Both benchmarks go through Measure, which takes the text from Batch, built once
 * at the first call and shared from then on.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/json/plinth_json.h"

namespace {

using core::Json;
using core::JsonList;
using core::JsonMap;

/// About a megabyte of records like those of an analytics batch.
const std::string& Batch() {
    static const std::string text = [] {
        JsonList logs;
        for (int i = 0; i < 4000; ++i) {
            // The uuid's product is unsigned and wraps modulo 2^32: i = 2 gives 5308871522 -
            // 4294967296 = 1013904226. The odd factor keeps all 4000 distinct. The quotes in the
            // player's name have to be escaped in the text.
            logs.emplace_back(JsonMap{{"name", "game_end"},
                                      {"uuid", fmt::format("{:032x}", i * 2654435761u)},
                                      {"timestamp", 1'800'000'000'000 + i},
                                      {"player", fmt::format("Zoë \"the {}th\"", i)},
                                      {"has_push", i % 2 == 0},
                                      {"carrier", nullptr},
                                      {"position", JsonList{i * 0.37, 1000 - i * 0.11}},
                                      {"custom", JsonMap{{"score", i * 7},
                                                         {"kills", i % 9},
                                                         {"duration", i / 8.0},
                                                         {"boosts", JsonList{"speed", "mass"}}}}});
        }
        return Json(std::move(logs)).Dump();
    }();
    return text;
}

void Measure(benchmark::State& state, auto work) {
    // Fetched ahead of the loop, so that building the text is not timed.
    const std::string& text = Batch();
    // The parsed value is a temporary that dies within the iteration, so freeing it is timed too.
    for (auto _ : state) benchmark::DoNotOptimize(work(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

void JsonRead_Own(benchmark::State& state) {
    Measure(state, [](const std::string& text) { return core::PlinthJson::Deserialize(text); });
}

void JsonRead_Nlohmann(benchmark::State& state) {
    Measure(state, [](const std::string& text) { return nlohmann::json::parse(text); });
}

BENCHMARK(JsonRead_Own)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonRead_Nlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
