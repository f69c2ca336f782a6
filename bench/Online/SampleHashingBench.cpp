// What the sample library's window spends on opening: the state of every
// downloaded sample (size, then SHA-256 of the whole file), for the shipped
// recordings and for ten recordings of 5 MB, against sha256sum on the same
// files (wall time: the work is the child's).

#include "Online/Samples/Catalog/SampleCatalog.h"
#include "Online/Samples/Store/SampleStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A folder of sample files together with the catalog entries that describe them and a shell
// command over the same files, so that the store and sha256sum are measured on identical input.
struct Samples {
    QTemporaryDir dir;
    SampleStore store;
    QList<SampleCatalogEntry> entries;
    QString command;
    int64_t bytes = 0;

    // Copies of the shipped recordings, or count files of size bytes.
    Samples(int count, int size)
    {
        store.folder = dir.path();
        if (count == 0) {
            SampleCatalog catalog;
            catalog.openFile(SampleCatalog::builtInPath(), QStringLiteral("en"));
            const QString shipped = QStringLiteral(TSV_SOURCE_DIR "/sampleLibrary/");
            for (const SampleCatalogEntry& entry : catalog.samples) {
                // The copy goes where the store looks for this entry, so the store later finds it
                // as if downloaded.
                QFile::copy(shipped + entry.url, store.localPath(entry));
                entries.append(entry);
            }
        } else {
            for (int i = 0; i < count; ++i) {
                // The fill byte is the file's index, so the files differ from each other and have
                // different hashes.
                QByteArray contents(size, static_cast<char>(i));
                // Marks the start of each 4096-byte block with its number cut to 8 bits. A file of
                // 5 MiB has 1280 blocks, so the marks start again at 0 with block 256.
                for (int j = 0; j < size; j += 4096)
                    contents[j] = static_cast<char>(j / 4096);
                SampleCatalogEntry entry;
                entry.url = QStringLiteral("sample%1.flac").arg(i);
                entry.bytes = size;
                // Size and hash come from the bytes in memory, which gives the store the right
                // values to compare the file with.
                entry.sha256 = QString::fromLatin1(QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex());
                QFile file(store.localPath(entry));
                file.open(QIODevice::WriteOnly);
                file.write(contents);
                entries.append(entry);
            }
        }
        // One sha256sum call takes all the files, so the start of the shell and the program is
        // paid once per iteration, not once per file.
        command = QStringLiteral("sha256sum");
        for (const SampleCatalogEntry& entry : entries) {
            command += QStringLiteral(" '") + store.localPath(entry) + QLatin1Char('\'');
            // Both benchmarks of a set derive their throughput from this sum, which keeps their
            // figures comparable.
            bytes += entry.bytes;
        }
        command += QStringLiteral(" > /dev/null");
    }
};

Samples& shipped()
{
    // Built on the first call and then shared by the two benchmarks of this set.
    static Samples samples(0, 0);
    return samples;
}

Samples& large()
{
    static Samples samples(10, 5 * 1024 * 1024);
    return samples;
}

void stateOfAll(benchmark::State& state, Samples& samples)
{
    for (auto _ : state) {
        for (const SampleCatalogEntry& entry : samples.entries) {
            if (samples.store.state(entry) != SampleState::Downloaded)
                state.SkipWithError("a sample does not verify");
        }
    }
    state.SetBytesProcessed(state.iterations() * samples.bytes);
}

void sha256sumOfAll(benchmark::State& state, Samples& samples)
{
    // Converted before the loop, so that only the shell and its child are timed.
    const QByteArray command = samples.command.toLocal8Bit();
    for (auto _ : state) {
        if (std::system(command.constData()) != 0)
            state.SkipWithError("sha256sum failed");
    }
    state.SetBytesProcessed(state.iterations() * samples.bytes);
}

// In these four functions the sample set is an argument, so it is built before the callee's timed
// loop begins.
void BM_SampleStateShipped(benchmark::State& state) { stateOfAll(state, shipped()); }
void BM_Sha256sumShipped(benchmark::State& state) { sha256sumOfAll(state, shipped()); }
void BM_SampleStateTenOf5MB(benchmark::State& state) { stateOfAll(state, large()); }
void BM_Sha256sumTenOf5MB(benchmark::State& state) { sha256sumOfAll(state, large()); }

BENCHMARK(BM_SampleStateShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha256sumShipped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SampleStateTenOf5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha256sumTenOf5MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
