// Benchmark main: Google Benchmark inside an offscreen Qt application, so drawing and windows work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/Dialogs.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A benchmark has nobody to answer a message: one that appears is a failure, never a wait.
    dmbj::SetDialogHandler([](const dmbj::DialogCall& call) -> dmbj::DialogAnswer {
        std::fprintf(stderr, "Message during a benchmark: %s\n", qPrintable(call.prompt));
        std::abort();
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
