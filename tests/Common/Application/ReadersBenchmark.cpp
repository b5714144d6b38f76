// The file readers of the navigation database on files generated here, in a
// temporary working folder: a CUP file loaded whole, and lookups in the FlarmNet
// database and the FLARM user list, each beside the reference reader that goes
// to the file for every lookup.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Common/Application/FlarmCustom.h"
#include "Common/Application/FlarmFileReaders.h"
#include "Common/Application/FlarmNet.h"
#include "Common/Application/TurnpointContainer.h"
#include "support/BenchWorkFolder.h"
#include "support/FlarmNetLines.h"

namespace {

namespace fs = std::filesystem;

void EnsureWorkFolder() {
    static testsupport::BenchWorkFolder s_folder(fs::temp_directory_path(), "readers-bench", {"internal/TP", "internal/FLARM"});
}

// Where the memory of a load comes from. Warm: the allocator keeps what it has
// handed out and gives it again, so the figure is the reader's own work (glibc
// would otherwise keep blocks up to 32 MiB only, and the largest files pass
// that). Fresh: large blocks come from the system every time and go back to it,
// as for the one load after start-up; the first touch of each page costs what
// the machine's paging costs.
void UseMemory(bool bFresh) {
    if (bFresh) {
        mallopt(M_MMAP_MAX, 65536);
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    } else {
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
}

// Ids of record i: every id of the files is even, so id + 1 is a miss.
uint32_t IdOf(int64_t i) {
    return 0x100000u + 2u * static_cast<uint32_t>(i);
}

// The record index probed by lookup k: a fixed scramble over n records.
int64_t Probe(int64_t k, int64_t n) {
    return (k * 7919) % n;
}

// A CUP file of n points, one in a hundred a repeat of the point before.
void WriteCup(const char* pcPath, int64_t n) {
    std::ofstream out(pcPath, std::ios::binary | std::ios::trunc);
    out << "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n";
    static const char* const c_apcCountry[] = {"DE", "SI", "AT", "CH", "FR", "IT", "US", "PL"};
    char ach[200];
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = i % 100 == 99 ? i - 1 : i;
        std::snprintf(ach, sizeof ach,
                      "\"Point %lld\",\"P%lld\",%s,%02lld%02lld.%03lldN,%03lld%02lld.%03lldE,%lldm,1,90,800m,"
                      "123.500,\"Generated\"\n",
                      static_cast<long long>(j), static_cast<long long>(j % 100000), c_apcCountry[j % 8],
                      static_cast<long long>(30 + j % 30), static_cast<long long>((j / 30) % 60),
                      static_cast<long long>((j / 1800) % 1000), static_cast<long long>(j % 90),
                      static_cast<long long>((j / 90) % 60), static_cast<long long>((j / 5400) % 1000),
                      static_cast<long long>(j % 3000));
        out << ach;
    }
}

// "0:/FLARM/FLARM.FLN" with n records.
void WriteFlarmNet(int64_t n) {
    std::ofstream out("internal/FLARM/FLARM.FLN", std::ios::binary | std::ios::trunc);
    out << "000001\n";
    for (int64_t i = 0; i < n; ++i) {
        const std::string sNo = std::to_string(i);
        out << testsupport::FlarmNetLine(testsupport::FlarmNetId(IdOf(i)), "Pilot " + sNo, "Type " + sNo, "D-" + sNo,
                                         sNo, "123.500");
    }
}

// "0:/FLARM/USER.net" with n records.
void WriteUserList(int64_t n) {
    std::ofstream out("internal/FLARM/USER.net", std::ios::binary | std::ios::trunc);
    for (int64_t i = 0; i < n; ++i) {
        sFlarmNet r;
        r.Clear();
        r.m_uiId = IdOf(i);
        ("Pilot " + std::to_string(i)).copy(r.m_acPilot, sizeof r.m_acPilot - 1);
        ("Type " + std::to_string(i)).copy(r.m_acType, sizeof r.m_acType - 1);
        r.m_fFrequency = 123.5f;
        uint8_t aby[sFlarmNet::c_uiSize];
        r.Encode(aby);
        out.write(reinterpret_cast<const char*>(aby), sizeof aby);
    }
}

// One lookup per iteration, hits and misses taking turns, never the same id twice
// in a row.
template <typename Reader>
void Lookups(benchmark::State& state, Reader& reader) {
    const int64_t n = state.range(0);
    int64_t k = 0;
    int64_t iFound = 0;
    for (auto _ : state) {
        const uint32_t uiId = IdOf(Probe(k, n)) + static_cast<uint32_t>(k & 1);
        sFlarmNet out;
        iFound += reader.Search(uiId, out) ? 1 : 0;
        benchmark::DoNotOptimize(out);
        ++k;
    }
    if (iFound != (k + 1) / 2) {
        state.SkipWithError("wrong number of records found");
    }
}

// Loads the CUP file of n points into a fresh database, as at start-up.
void LoadCup(benchmark::State& state, bool bFreshMemory) {
    EnsureWorkFolder();
    UseMemory(bFreshMemory);
    WriteCup("internal/TP/bench.cup", state.range(0));
    const char* const apcFiles[] = {"bench", nullptr};
    if (!bFreshMemory) {
        data::TurnpointContainer c;  // makes the memory warm
        c.Load(apcFiles, true, true);
    }
    int32_t iCount = 0;
    for (auto _ : state) {
        data::TurnpointContainer c;
        c.Load(apcFiles, true, true);
        iCount = c.GetCount();
        benchmark::DoNotOptimize(iCount);
    }
    UseMemory(false);
    if (iCount != state.range(0) - state.range(0) / 100) {
        state.SkipWithError("wrong number of points");
    }
    state.SetComplexityN(state.range(0));
}

void BM_CupFile(benchmark::State& state) {
    LoadCup(state, false);
}
BENCHMARK(BM_CupFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_CupFileFreshMemory(benchmark::State& state) {
    LoadCup(state, true);
}
BENCHMARK(BM_CupFileFreshMemory)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

typedef void (*FileWriter)(int64_t);

// Lookups in a file of n records, the file opened by a lookup before.
template <typename Reader>
void LookUpIn(benchmark::State& state, FileWriter pWrite) {
    EnsureWorkFolder();
    pWrite(state.range(0));
    Reader db;
    sFlarmNet out;
    db.Search(IdOf(0), out);
    Lookups(state, db);
}

// The first lookup after the reader is made: opens the file.
template <typename Reader>
void OpenAndLookUp(benchmark::State& state, FileWriter pWrite) {
    EnsureWorkFolder();
    pWrite(state.range(0));
    for (auto _ : state) {
        Reader db;
        sFlarmNet out;
        benchmark::DoNotOptimize(db.Search(IdOf(1), out));
    }
}

const bool s_bFlarmBenchmarks = [] {
    // Databases of some tens of thousands of lines are the real ones, 131072
    // several times that; user lists are kept up to their limit.
    const auto NetSizes = [](benchmark::internal::Benchmark* p) {
        p->Arg(1000)->Arg(10000)->Arg(40000)->Arg(100000)->Arg(131072)->Unit(benchmark::kMicrosecond);
    };
    const auto UserSizes = [](benchmark::internal::Benchmark* p) {
        p->Arg(1000)->Arg(FlarmCustom::c_uiMaxRecords)->Unit(benchmark::kMicrosecond);
    };
    NetSizes(benchmark::RegisterBenchmark("BM_FlarmNetLookup", LookUpIn<FlarmNet>, WriteFlarmNet));
    NetSizes(benchmark::RegisterBenchmark("BM_FlarmNetLookupFile", LookUpIn<testsupport::FileFlarmNet>, WriteFlarmNet));
    NetSizes(benchmark::RegisterBenchmark("BM_FlarmNetOpen", OpenAndLookUp<FlarmNet>, WriteFlarmNet));
    UserSizes(benchmark::RegisterBenchmark("BM_FlarmUserLookup", LookUpIn<FlarmCustom>, WriteUserList));
    UserSizes(benchmark::RegisterBenchmark("BM_FlarmUserLookupFile", LookUpIn<testsupport::FileFlarmUserList>,
                                           WriteUserList));
    UserSizes(benchmark::RegisterBenchmark("BM_FlarmUserOpen", OpenAndLookUp<FlarmCustom>, WriteUserList));
    return true;
}();

}  // namespace
