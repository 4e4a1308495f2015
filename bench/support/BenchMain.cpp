// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks of one program inside one Qt application, headless unless a
// platform is chosen. `--scale F` runs them at a display scale of F (Qt's QT_SCALE_FACTOR),
// as on a desktop set to F x 100 %; the other arguments are Google Benchmark's.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scale") == 0) {
            if (std::strtod(argv[i + 1], nullptr) <= 0) {
                std::fprintf(stderr, "%s: --scale takes a factor above 0\n", argv[0]);
                return 2;
            }
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
            // The rest of the arguments are left for Google Benchmark.
            for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    // The player's choices and scores go to folders of the run's own, never the real ones.
    QTemporaryDir configuration, data;
    if (!configuration.isValid() || !data.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication application(argc, argv);
    // Benchmarks close windows without running a message loop that should end.
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
