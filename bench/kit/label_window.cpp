// A bare window that shows one line of text: what any window with text pays for fonts.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("čtyřvstupé hradlo AND"));
  window.setWindowTitle("Form1");
  window.resize(279, 220);
  window.move(246, 270);
  window.show();
  return app.exec();
}
