// A picture saved as SVG: the computer's whole window written by the core, symbols as its
// own PNGs, against the same window's PNG as the toolkit writes it; and one symbol's PNG.
#include <QBuffer>
#include <QImageWriter>
#include <string>
#include <vector>

#include "app/programs.h"
#include "bench/support/bench_support.h"
#include "kit/core/picture_file.h"
#include "kit/view/picture_export.h"

namespace {

std::unique_ptr<kit::CircuitLogic> Computer() {
  auto logic = app::Programs().front().make();
  logic->SetLauncher([](std::string_view) {});
  return logic;
}

void BM_ComputerSvg(benchmark::State& state) {
  const auto logic = Computer();
  benchsupport::ServedWindow served(*logic);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = kit::PictureSvg(served.window(), false).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComputerSvg)->Unit(benchmark::kMillisecond);

void BM_ComputerPng(benchmark::State& state) {
  const auto logic = Computer();
  benchsupport::ServedWindow served(*logic);
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QImageWriter(&out, "png").write(kit::PictureImage(served.window(), false));
    bytes = out.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComputerPng)->Unit(benchmark::kMillisecond);

// The symbol PNG of a 100 x 60 picture, mostly white with black strokes.
void BM_SymbolPng(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(100 * 60, 0xFFFFFFFFu);
  for (int k = 0; k < 60; ++k) pixels[static_cast<std::size_t>(k * 100 + k)] = pixels[static_cast<std::size_t>(k * 100 + 50)] = 0xFF000000u;
  std::size_t bytes = 0;
  for (auto _ : state) bytes = kit::PngFile(pixels, 100, 60).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SymbolPng)->Unit(benchmark::kMicrosecond);

}  // namespace
