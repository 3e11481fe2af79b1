// `hradla check` on a class of 10,000 solution files of 7 + 4: right ones, wrong ones,
// loops that run to the step limit and files with a fault, as a course hands them in.
// Reading the files is the floor: the command cannot be faster than that.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "app/check_command.h"
#include "kit/core/command_line.h"
#include "computer/model/check.h"
#include "computer/model/disk.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kSolutions = 10000;

// The folder of solutions, made once and removed when the benchmarks end.
class Class {
 public:
  Class() {
    char name[] = "/tmp/hradla-bench-check-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    dir_ = name;
    const char* kinds[] = {
        "; řešení\nLDA 7\nMOV\nLDA 4\nADD\nHLT\n",               // passes
        "; řešení\nLDA 7\nLDA 4\nADD\nHLT\n",                    // A is 4
        "; řešení\nLDA 7\nMOV\nLDA 4\nADD\nJMP 0\n",             // runs to the limit
        "; řešení\nLDA 7\nMOV\nLDB 4\nADD\nHLT\n",               // a fault
        "; řešení\nstart: LDA 7\nMOV\nLDA 0b100\nADD\nHLT ; A = 11\n",
    };
    args_ = {"check", HRADLA_BENCH_EXERCISE};
    for (int i = 0; i < kSolutions; ++i) {
      const std::string path = (dir_ / ("zak" + std::to_string(i) + ".hrd")).string();
      std::ofstream(path, std::ios::binary) << kinds[i % std::size(kinds)];
      args_.push_back(path);
    }
  }
  ~Class() { fs::remove_all(dir_); }

  // "check EXERCISE SOLUTION..." and, for a process, "hradla" before it.
  const std::vector<std::string>& args() const { return args_; }

 private:
  fs::path dir_;
  std::vector<std::string> args_;
};

const Class& TheClass() {
  static const Class c;
  return c;
}

std::vector<char*> Argv(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// The floor: every solution opened, read and closed as the checker reads it.
void BM_ReadTheFiles(benchmark::State& state) {
  const std::vector<std::string>& args = TheClass().args();
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (std::size_t i = 2; i < args.size(); ++i) bytes += computer::ReadProgramText(args[i]).text->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kSolutions);
}
BENCHMARK(BM_ReadTheFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The command's work in this process, its lines written to /dev/null. The exercise has
// three cases: each solution is three runs.
void BM_CheckInProcess(benchmark::State& state) {
  const std::vector<std::string>& args = TheClass().args();
  std::FILE* out = std::fopen("/dev/null", "w");
  const kit::Catalogue czech;
  for (auto _ : state) {
    // The command line read as the binary reads it, then checked.
    std::vector<std::string> argv{"hradla"};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto parsed = kit::ParseCommandLine(argv, {{}, kit::LanguageSet::Of({"cs"}, "cs")});
    benchmark::DoNotOptimize(app::RunCheck(std::get<kit::CommandLine>(parsed).check, czech, out, out));
  }
  std::fclose(out);
  state.SetItemsProcessed(state.iterations() * kSolutions);
}
BENCHMARK(BM_CheckInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// What was the dearest solution: a loop that never stops, checked against the largest step
// limit an exercise may set, three cases. Once its registers repeat its end is known, so it
// costs what the same program ending in HLT costs (the second).
void BM_CheckAtTheLargestLimit(benchmark::State& state) {
  const computer::Exercise exercise = *computer::ParseExercise(
      ".task cs x\n.steps 100000\n.lock 0-1\n.case RAM1=7 -> A=11 STOP\n.case RAM1=2 -> A=6 STOP\n"
      ".case RAM1=12 -> A=0 STOP\n", "x").exercise;
  const char* program = state.range(0) == 0 ? "LDA 7\nMOV\nLDA 4\nADD\nJMP 0\n" : "LDA 7\nMOV\nLDA 4\nADD\nHLT\n";
  const computer::Memory solution = *computer::ParseProgram(program, "s").words;
  for (auto _ : state) benchmark::DoNotOptimize(computer::Check(exercise, solution).passed);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckAtTheLargestLimit)->ArgName("loop_stop")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a teacher waits for: `hradla check` started, run and ended; with --json, and in
// English (the catalogue loaded).
void BM_CheckAsAProcess(benchmark::State& state) {
  std::vector<std::string> args = TheClass().args();
  args.insert(args.begin(), HRADLA_BENCH_PROGRAM);
  if (state.range(0) == 1) args.insert(args.begin() + 2, "--json");
  if (state.range(0) == 2) args.insert(args.begin() + 1, {"--lang", "en"});
  std::vector<char*> argv = Argv(args);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("hradla cannot be started");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
      state.SkipWithError("hradla check did not end with status 1");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  state.SetItemsProcessed(state.iterations() * kSolutions);
}
BENCHMARK(BM_CheckAsAProcess)->ArgName("plain_json_english")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
