// The main() of every window benchmark: offscreen, so no display is needed, and the
// application and fonts ready before the first window.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "tests/support/offscreen.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
