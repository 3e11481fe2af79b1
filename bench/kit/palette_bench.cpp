// The palettes on windows full of symbols: the first frame, and a served click with its
// repaint, in each palette. Nibblesum's 64 symbols are all ink; the counter's flip-flops
// and floatbuf's transistors hold wire and window colours that the palette moves. The
// symbols' images are made once a process, so after the first iteration the first frame
// shows them from the cache.
#include <memory>
#include <string>

#include "app/programs.h"
#include "bench/support/bench_support.h"

namespace {

constexpr kit::Palette kPalettes[] = {kit::Palette::RedGreen, kit::Palette::ColourSafe};

const char* const kWindows[][2] = {{"nibblesum", "Button8"}, {"ticker", "BitBtn1"}, {"floatbuf", nullptr}};

std::unique_ptr<kit::CircuitLogic> Make(const char* name) {
  auto logic = app::FindProgram(name)->make();
  logic->SetLauncher([](std::string_view) {});
  return logic;
}

void FirstPaint(benchmark::State& state, const char* name, kit::Palette palette) {
  for (auto _ : state) {
    auto logic = Make(name);
    testsupport::OffscreenWindow window(*logic);
    window.window().SetPalette(palette);
    benchmark::DoNotOptimize(window.Snapshot());
  }
}

void ServedClick(benchmark::State& state, const char* name, const char* control, kit::Palette palette) {
  auto logic = Make(name);
  benchsupport::ServedWindow served(*logic);
  served.window().SetPalette(palette);
  served.SetScale(1);  // the whole picture again, in the palette
  const int id = control ? served.Id(control) : logic->SwitchNamed(logic->SwitchNames().front());
  for (auto _ : state) served.Serve(id);
  served.CountClicks(state, id, 2);
}

const bool registered = [] {
  for (const auto& [name, control] : kWindows) {
    for (kit::Palette palette : kPalettes) {
      const std::string tag =
          std::string(name) + (palette == kit::Palette::RedGreen ? "/ordinary" : "/colour-safe");
      benchmark::RegisterBenchmark(("BM_FirstPaint/" + tag).c_str(), FirstPaint, name, palette)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("BM_ServedClick/" + tag).c_str(), ServedClick, name, control, palette)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
