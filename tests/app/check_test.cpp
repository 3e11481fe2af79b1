// `hradla check` as a teacher runs it: a real process with no display, its lines, its JSON
// and its exit status, over a folder of solutions good, wrong and broken.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

class HradlaCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Write("ex.hrx", ".task cs Sečtěte 7 a 4.\n.task en Add 7 and 4.\n.steps 40\n.goal A=11 STOP\n.lock 0-1\nLDA 7\n");
    Write("dobre.hrd", "LDA 7\nMOV\nLDA 4\nADD\nHLT\n");
    Write("bez-mov.hrd", "LDA 7\nLDA 4\nADD\nHLT\n");
    Write("smycka.hrd", "LDA 7\nMOV\nLDA 4\nADD\nJMP 0\n");
    Write("zamek.hrd", "LDA 11\nHLT\n");
    Write("spatny.hrd", "LDA 7\nLDB 4\n");
    // A solution handed in as an exercise: its own goal is not the one that counts.
    Write("s-pravidly.hrx", ".task cs Moje.\n.goal A=4\nLDA 7\nLDA 4\nADD\nHLT\n");
  }

  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // `hradla check ARGS` in the folder, with no display and no stored language.
  Outcome Check(const QStringList& args) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(var);
    env.insert("HOME", dir_.path());
    env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir_.path());
    p.start(QString::fromStdString(std::string(HRADLA_TEST_PROGRAM_DIR) + "/hradla"), QStringList{"check"} + args);
    if (!p.waitForFinished(20000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
  }

  QTemporaryDir dir_;
};

struct Case {
  const char* what;
  QStringList args;
  int code;
  std::string out;
  std::string err;
};

TEST_F(HradlaCheck, OneLinePerSolutionThenTheCountAndTheStatus) {
  const Case cases[] = {
      {"all pass", {"ex.hrx", "dobre.hrd", "dobre.hrd"}, 0, "dobre.hrd: splněno\ndobre.hrd: splněno\n2 z 2 splněno\n", ""},
      {"a solution's own directives do not count", {"ex.hrx", "dobre.hrd", "s-pravidly.hrx"}, 1,
       "dobre.hrd: splněno\ns-pravidly.hrx: nesplněno: A je 4, má být 11\n1 z 2 splněno\n", ""},
      {"every kind of failure, in the order given, the others still checked",
       {"ex.hrx", "bez-mov.hrd", "spatny.hrd", "chybi.hrd", "smycka.hrd", "zamek.hrd", "dobre.hrd"}, 1,
       "bez-mov.hrd: nesplněno: A je 4, má být 11\n"
       "spatny.hrd:2: unknown instruction 'LDB'\n"
       "chybi.hrd: nelze přečíst: soubor nebo složka neexistuje\n"
       "smycka.hrd: nesplněno: A je 7, má být 11; nezastavil do 40 kroků\n"
       "zamek.hrd: nesplněno: zamčená adresa 1 změněna\n"
       "dobre.hrd: splněno\n"
       "1 z 6 splněno\n",
       ""},
      {"in English", {"--lang", "en", "ex.hrx", "dobre.hrd", "smycka.hrd", "zamek.hrd"}, 1,
       "dobre.hrd: passed\n"
       "smycka.hrd: failed: A is 7, should be 11; did not stop within 40 steps\n"
       "zamek.hrd: failed: locked address 1 changed\n"
       "1 of 3 passed\n",
       ""},
      {"a file named like an option, after --", {"ex.hrx", "--", "--json"}, 1,
       "--json: nelze přečíst: soubor nebo složka neexistuje\n0 z 1 splněno\n", ""},
      {"a bad exercise: one line, nothing checked", {"spatny.hrd", "dobre.hrd"}, 2, "",
       "spatny.hrd:2: unknown instruction 'LDB'\n"},
      {"an exercise with no task", {"dobre.hrd", "dobre.hrd"}, 2, "", "dobre.hrd: chybí .task\n"},
      {"no solution", {"ex.hrx"}, 2, "",
       "hradla check: no solution named; usage: hradla check [--json] EXERCISE SOLUTION...\n"},
      {"nothing", {}, 2, "",
       "hradla check: no exercise and no solution named; usage: hradla check [--json] EXERCISE SOLUTION...\n"},
      {"an unknown option", {"--jsn", "ex.hrx", "dobre.hrd"}, 2, "",
       "hradla check: unknown option '--jsn'; `hradla check --help` lists them\n"},
      {"a language there is not", {"--lang", "xx", "ex.hrx", "dobre.hrd"}, 2, "",
       "hradla: there is no language 'xx'; the languages are: cs (čeština), en (English)\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = Check(c.args);
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

TEST_F(HradlaCheck, NamesAndTextsFromFilesAreEscaped) {
  Write("a\nb.hrd", "LDA 7\nMOV\nLDA 4\nADD\nHLT\n");
  Write("zle\x01.hrd", "LDA 7\nL\x02\n");
  const Outcome r = Check({"ex.hrx", "a\nb.hrd", QString::fromUtf8("zle\x01.hrd")});
  EXPECT_EQ(r.out, "a\\x0ab.hrd: splněno\nzle\\x01.hrd:2: unknown instruction 'L\\x02'\n1 z 2 splněno\n");
}

TEST_F(HradlaCheck, JsonIsOneObjectPerSolutionAndNothingElse) {
  const Outcome r = Check({"--json", "ex.hrx", "dobre.hrd", "smycka.hrd", "spatny.hrd", "zamek.hrd"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "");
  std::vector<nlohmann::json> objects;
  std::size_t at = 0;
  while (at < r.out.size()) {
    const std::size_t end = r.out.find('\n', at);
    ASSERT_NE(end, std::string::npos) << "every object ends its line";
    objects.push_back(nlohmann::json::parse(r.out.substr(at, end - at)));
    at = end + 1;
  }
  ASSERT_EQ(objects.size(), 4u);
  const auto goal = [](int expected, int actual) {
    return nlohmann::json{{"goal", "A"}, {"expected", expected}, {"actual", actual}, {"met", expected == actual}};
  };
  const auto stop = [](bool stopped) {
    return nlohmann::json{{"goal", "STOP"}, {"expected", true}, {"actual", stopped}, {"met", stopped}};
  };
  EXPECT_EQ(objects[0], (nlohmann::json{{"file", "dobre.hrd"},
                                        {"passed", true},
                                        {"goals", {goal(11, 11), stop(true)}},
                                        {"locked_changed", nlohmann::json::array()},
                                        {"steps", 15},
                                        {"stopped", true},
                                        {"end", "stop"}}));
  EXPECT_EQ(objects[1], (nlohmann::json{{"file", "smycka.hrd"},
                                        {"passed", false},
                                        {"goals", {goal(11, 7), stop(false)}},
                                        {"locked_changed", nlohmann::json::array()},
                                        {"steps", 40},
                                        {"stopped", false},
                                        {"end", "limit"}}));
  EXPECT_EQ(objects[2], (nlohmann::json{
                            {"file", "spatny.hrd"}, {"passed", false}, {"error", "spatny.hrd:2: unknown instruction 'LDB'"}}));
  EXPECT_EQ(objects[3]["locked_changed"], nlohmann::json::array({1}));
  EXPECT_EQ(objects[3]["passed"], false);
}

}  // namespace
