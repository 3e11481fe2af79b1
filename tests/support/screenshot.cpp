// Saves the screen of $DISPLAY (or a part of it) as a PNG: screenshot out.png [x y w h]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: screenshot out.png [x y w h]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPixmap shot = argc == 6 ? screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]),
                                                      std::atoi(argv[4]), std::atoi(argv[5]))
                                 : screen->grabWindow(0);
  return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
