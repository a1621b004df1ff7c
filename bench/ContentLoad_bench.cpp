// What a start does with the shipped content before the hall shows: the
// catalog read and checked against its version, the two configuration
// documents parsed, and their tables read into the game's records. Each on
// the real files of content/.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/Catalog.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentHash.h"
#include "engine/core/Log.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"
#include "tests/support/TempFolder.h"

namespace {

// The bytes of a shipped content file; empty (and the state skipped) when
// it cannot be read.
std::string Content(benchmark::State& state, const char* path) {
    std::string why;
    auto text = engine::ContentFiles::Read(std::string(QV_SOURCE_DIR "/content/") + path, why);
    if (!text) state.SkipWithError((std::string(path) + ": " + why).c_str());
    return text ? std::move(*text) : std::string();
}

void BM_CatalogParse(benchmark::State& state) {
    const std::string text = Content(state, "catalog.json");
    for (auto _ : state) {
        engine::CatalogParseResult parsed = engine::Catalog::Parse(text);
        if (!parsed.catalog) state.SkipWithError(parsed.error.c_str());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CatalogParse)->Unit(benchmark::kMillisecond);

// The same catalog from the snapshot a warm start reads instead of the text.
void BM_CatalogSnapshot(benchmark::State& state) {
    const std::string text = Content(state, "catalog.json");
    engine::CatalogParseResult parsed = engine::Catalog::Parse(text);
    if (!parsed.catalog) state.SkipWithError(parsed.error.c_str());
    const std::string textHash = engine::Sha256Hex(text);
    const std::string snapshot =
        parsed.catalog ? parsed.catalog->Snapshot(textHash, parsed.problems) : std::string();
    for (auto _ : state) {
        bool damaged = false;
        auto back = engine::Catalog::FromSnapshot(snapshot, engine::Sha256Hex(text), damaged);
        if (!back) state.SkipWithError("the snapshot was not taken");
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(snapshot.size()));
}
BENCHMARK(BM_CatalogSnapshot)->Unit(benchmark::kMillisecond);

// The full catalog as a start reads it: the shipped catalog.json and the
// snapshot an earlier start kept read from disk, the text hashed and the
// snapshot checked against the hash and its seal (a damaged or stale one
// would send the start to BM_CatalogParse).
void BM_CatalogLoad(benchmark::State& state) {
    const std::string text = Content(state, "catalog.json");
    engine::CatalogParseResult parsed = engine::Catalog::Parse(text);
    if (!parsed.catalog) {
        state.SkipWithError(parsed.error.c_str());
        return;
    }
    qvtest::TempFolder cache("catalogbench");
    const std::filesystem::path snapshotFile = cache / "built-in.catalog";
    std::string why;
    if (!engine::ContentFiles::WriteAtomic(
            snapshotFile, parsed.catalog->Snapshot(engine::Sha256Hex(text), parsed.problems), why,
            /*durable=*/false)) {
        state.SkipWithError(("snapshot: " + why).c_str());
        return;
    }
    const std::filesystem::path catalogFile = QV_SOURCE_DIR "/content/catalog.json";
    for (auto _ : state) {
        auto bytes = engine::ContentFiles::Read(catalogFile, why);
        auto kept = engine::ContentFiles::Read(snapshotFile, why);
        bool damaged = false;
        auto back = bytes && kept
                        ? engine::Catalog::FromSnapshot(*kept, engine::Sha256Hex(*bytes), damaged)
                        : std::nullopt;
        if (!back) {
            state.SkipWithError("the catalog did not read back");
            break;
        }
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CatalogLoad)->Unit(benchmark::kMillisecond);

// The JSON reader alone, on the larger of the two configuration documents.
void BM_JsonParseDataConfig(benchmark::State& state) {
    const std::string text = Content(state, "config/DataConfig.json");
    for (auto _ : state) {
        engine::JsonResult<engine::JsonValue> doc = engine::JsonValue::Parse(text);
        if (!doc) state.SkipWithError(doc.error.c_str());
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonParseDataConfig)->Unit(benchmark::kMillisecond);

// A parsed document read into its record, as the content system does on the
// main thread once the worker has parsed it.
template <class Record>
void ReadRecord(benchmark::State& state, const char* path) {
    engine::Log::SetEnabled(false);
    engine::JsonResult<engine::JsonValue> doc = engine::JsonValue::Parse(Content(state, path));
    if (!doc) state.SkipWithError(doc.error.c_str());
    for (auto _ : state) {
        Record record;
        engine::JsonStatus st = engine::FromJsonValue(doc.value, record);
        if (!st) state.SkipWithError(st.error.c_str());
        benchmark::DoNotOptimize(record);
    }
    engine::Log::SetEnabled(true);
}

void BM_ConfigRecords(benchmark::State& state) {
    ReadRecord<WCFGDataAsset>(state, "config/DataConfig.json");
}
BENCHMARK(BM_ConfigRecords)->Unit(benchmark::kMillisecond);

void BM_LocalizationRecords(benchmark::State& state) {
    ReadRecord<WLocalLizationAsset>(state, "config/LocalLizationData.json");
}
BENCHMARK(BM_LocalizationRecords)->Unit(benchmark::kMillisecond);

}  // namespace
