// The smallest Qt program with a window: what a suite program is measured against.
// `bare_window WIDTH HEIGHT` opens it at a suite window's size, so that what a window of
// that size costs anyway is not counted against the suite.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Form1");
  window.resize(argc == 3 ? std::atoi(argv[1]) : 279, argc == 3 ? std::atoi(argv[2]) : 220);
  window.move(246, 270);
  window.show();
  return app.exec();
}
