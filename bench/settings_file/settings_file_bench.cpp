// What a settings click costs its handler: the whole read, change and renamed rewrite.

#include "settings_file.h"
#include "startup_settings.h"

#include <QDir>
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

}  // namespace

BENCHMARK_MAIN();
