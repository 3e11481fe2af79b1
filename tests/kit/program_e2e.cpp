// Every program of the suite, started where no window can be opened: one line saying so,
// exit code 1, whatever the reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tests/support/e2e.h"

namespace {

struct Environment {
  const char* what;
  std::vector<std::pair<const char*, const char*>> set;  // the rest of the display variables is unset
};

// A display number no X server of this machine answers on.
std::string DeadDisplay() {
  for (int n = 999;; ++n)
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) return ":" + std::to_string(n);
}

TEST(EveryProgram, WithoutAReachableDisplaySaysSoInOneLineAndExitsWithOne) {
  const std::string dead = DeadDisplay();
  const Environment environments[] = {
      {"no display at all", {}},
      {"a display no server answers", {{"DISPLAY", dead.c_str()}}},
      {"a display name that is none", {{"DISPLAY", "not a display"}}},
      {"a bogus Wayland display alone", {{"WAYLAND_DISPLAY", "bogus"}}},
      {"an unknown platform", {{"DISPLAY", std::getenv("DISPLAY")}, {"QT_QPA_PLATFORM", "bogus"}}},
  };
  const QStringList programs = QDir(QString::fromStdString(e2e::BinDir())).entryList(QDir::Files | QDir::Executable);
  ASSERT_FALSE(programs.isEmpty());
  for (const QString& program : programs) {
    const QString path = QString::fromStdString(e2e::BinDir()) + "/" + program;
    for (const Environment& e : environments) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
      for (const auto& [name, value] : e.set) env.insert(name, value);
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(path, {});
      ASSERT_TRUE(p.waitForFinished(10000)) << program.toStdString() << ", " << e.what;
      const std::string where = program.toStdString() + " with " + e.what;
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << where;
      EXPECT_EQ(p.exitCode(), 1) << where;
      EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()), path + ": no display to open a window on\n") << where;
      EXPECT_EQ(p.readAllStandardOutput(), "") << where;
    }
  }
}

// On a display that would show it, an option no one knows opens nothing: one line naming
// it, status 2, whether the program is started by its name or through `hradla`.
TEST(EveryProgram, RefusesAnUnknownOptionInOneLineBeforeAnyWindow) {
  const QString dir = QString::fromStdString(e2e::BinDir());
  const QStringList programs = QDir(dir).entryList(QDir::Files | QDir::Executable);
  ASSERT_FALSE(programs.isEmpty());
  for (const QString& program : programs) {
    std::vector<QStringList> starts{{"--bogus"}};
    if (program != "hradla") starts.push_back({program, "-style", "fusion", "--bogus"});
    for (const QStringList& args : starts) {
      const QString path = dir + "/" + (args.size() == 1 ? program : QStringLiteral("hradla"));
      const std::string where = (path + " " + args.join(' ')).toStdString();
      QProcess p;
      p.start(path, args);
      // A window, had one opened, would keep the program running.
      ASSERT_TRUE(p.waitForFinished(10000)) << where;
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << where;
      EXPECT_EQ(p.exitCode(), 2) << where;
      const QString err = QString::fromLocal8Bit(p.readAllStandardError());
      EXPECT_EQ(err.count('\n'), 1) << where << ": " << err.toStdString();
      EXPECT_TRUE(err.endsWith(": unknown option '--bogus'; `" +
                               (args.size() == 1 ? program : "hradla " + program) + " --help` lists them\n"))
          << where << ": " << err.toStdString();
      EXPECT_EQ(p.readAllStandardOutput(), "") << where;
    }
  }
}

// The icon the desktop shows for a window comes from the window itself.
TEST(EveryProgram, ItsWindowCarriesTheSuitesIcon) {
  e2e::Program program("quadgate");
  ASSERT_TRUE(program.windowShown());
  const std::vector<std::uint32_t> icon = program.Property("_NET_WM_ICON");
  ASSERT_GE(icon.size(), 2u + 64 * 64);
  EXPECT_EQ(icon[0], 64u);
  EXPECT_EQ(icon[1], 64u);
  const auto opaque = std::count_if(icon.begin() + 2, icon.begin() + 2 + 64 * 64, [](std::uint32_t p) { return p >> 24 == 0xFF; });
  EXPECT_GT(opaque, 64 * 64 / 2) << "the icon is mostly transparent: its pixels were not read";
}

}  // namespace
