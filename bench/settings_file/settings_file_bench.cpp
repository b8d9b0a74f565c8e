// What a settings click costs its handler: the whole read, change and renamed rewrite; and what
// reading a hand-edited or hostile settings file costs start-up, by the file's size.

#include "benchmark_run.h"
#include "settings_file.h"
#include "startup_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_SettingsUpdate(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("shezhi.json"));
    if (!folder.isValid() || settings::write_default_settings(path) != settings::SettingsStatus::ok) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    int flag = 0;
    for (auto _ : state) {
        flag = 1 - flag;
        if (settings::settings_update(path, {{settings::keys::jingyin, flag}}) !=
            settings::SettingsStatus::ok) {
            state.SkipWithError("update failed");
            return;
        }
    }
}
BENCHMARK(BM_SettingsUpdate)->Unit(benchmark::kMicrosecond);

void BM_StartupRead(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("shezhi.json"));
    if (!folder.isValid() || settings::write_default_settings(path) != settings::SettingsStatus::ok) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings::read_startup_settings(path));
    }
}
BENCHMARK(BM_StartupRead)->Unit(benchmark::kMicrosecond);

// The seven members followed by `extra` members of a hand edit.
QByteArray file_with_members(int extra) {
    QByteArray text = QByteArray::fromStdString(settings::default_settings().dump());
    text.chop(1);
    for (int i = 0; i < extra; ++i) text += ",\"k" + QByteArray::number(i) + "\":0";
    return text + "}";
}

// The seven members after a member nested `depth` levels deep.
QByteArray file_with_depth(int depth) {
    return "{\"pad\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "," +
           QByteArray::fromStdString(settings::default_settings().dump()).mid(1);
}

// One read of the file as start-up reads it, without the reset a refused file leads to; the
// counter "bytes" is the file's size.
void read_file_of(benchmark::State& state, const QByteArray& content) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("shezhi.json"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    file.close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings::read_settings(path));
    }
    state.counters["bytes"] = double(content.size());
}

void BM_ReadHandEditedMembers(benchmark::State& state) { read_file_of(state, file_with_members(int(state.range(0)))); }
BENCHMARK(BM_ReadHandEditedMembers)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);

void BM_ReadNestedMember(benchmark::State& state) { read_file_of(state, file_with_depth(int(state.range(0)))); }
BENCHMARK(BM_ReadNestedMember)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::run_benchmarks(argc, argv); }
