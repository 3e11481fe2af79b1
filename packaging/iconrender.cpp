// Renders the hand-drawn SVG icon to the PNG sizes a desktop looks for, at build time.
// Usage: iconrender ICON.svg OUTDIR SIZE...  writes OUTDIR/<SIZE>x<SIZE>/<name of ICON>.png,
// and beside each its raw pixels (<name>.argb: premultiplied 0xAARRGGBB words in the
// machine's order), which a window takes as its icon without an image reader.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: iconrender ICON.svg OUTDIR SIZE...\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "iconrender: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName();
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QString dir = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    QFile raw(dir + '/' + name + ".argb");
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    if (!QDir().mkpath(dir) || !image.save(dir + '/' + name + ".png") || !raw.open(QIODevice::WriteOnly) ||
        raw.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
      std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
