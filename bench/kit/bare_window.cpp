// The smallest Qt program with a window: what a suite program is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Form1");
  window.resize(279, 220);
  window.move(246, 270);
  window.show();
  return app.exec();
}
