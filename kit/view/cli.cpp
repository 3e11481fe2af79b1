#include "kit/view/cli.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace kit {

std::string_view Version() { return HRADLA_VERSION; }

void CarryDesktopIdentity() {
  QGuiApplication::setApplicationName(QStringLiteral("hradla"));
  QGuiApplication::setApplicationVersion(QString::fromUtf8(Version().data(), static_cast<qsizetype>(Version().size())));
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size())));
  // The binary that runs the programs carries the icon; a test linking the kit alone has none.
  // Raw 64 x 64 pixels: an image reader would first ask every image format plugin.
  QFile icon(QStringLiteral(":/hradla/cz.hradla.Hradla.argb"));
  constexpr int kSide = 64;
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  // The image's memory starts uninitialised, so the icon is set only if the read fills it
  // completely, 64 x 64 x 4 = 16384 bytes. A missing or shorter resource leaves the window icon as
  // it was.
  if (icon.open(QIODevice::ReadOnly) &&
      icon.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) == image.sizeInBytes())
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(std::move(image))));
}

}  // namespace kit
