/*
 * Renders a window off screen and delivers the picture to a file or the clipboard. PictureImage
 * paints pixels and PictureSvg collects drawing operations, both from the canvas PictureCanvas
 * prepares. SavePictureAs asks for a name and type and passes them to SavePicture, which encodes
 * the picture in memory before it touches the disk. Errors come back as worded text, empty on
 * success, and SavePictureAs shows them.
 */
#include "kit/view/picture_export.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <memory>

#include "kit/view/accessibility.h"
#include "kit/view/circuit_window.h"
#include "kit/view/language.h"
#include "kit/view/symbol_art.h"

namespace kit {

namespace {
QString CannotSave(const Catalogue& texts, const QString& path, const QString& why) {
  return T(texts, "Obrázek nelze uložit do „%1“:\n%2", {QDir::toNativeSeparators(path).toStdString(), why.toStdString()});
}

// The window's canvas, in the print palette where asked for: the same boxes and scale.
Canvas PictureCanvas(const CircuitWindow& window, bool print) {
  // The print palette is set on this local canvas, so the window on screen keeps its own colours.
  Canvas canvas = window.canvas();
  if (print) canvas.SetPalette(Palette::Print);
  return canvas;
}
}  // namespace

QString WithPictureSuffix(const QString& path, PictureFormat format) {
  const QString suffix = QString::fromUtf8(PictureSuffix(format).data(), static_cast<qsizetype>(PictureSuffix(format).size()));
  // Only what follows the last dot counts, in either case: for the suffix "png", "a.PNG" stays as
  // it is, while "a.v2" becomes "a.v2.png".
  if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0) return path;
  return path + QLatin1Char('.') + suffix;
}

QKeySequence SavePictureKey(const WindowLayout& layout) {
  return QKeySequence(QString::fromStdString(SavePictureShortcut(layout)));
}

QKeySequence CopyPictureKey() { return QKeySequence(QString::fromUtf8(CopyPictureShortcut().data())); }

QImage PictureImage(const CircuitWindow& window, bool print) {
  const Canvas canvas = PictureCanvas(window, print);
  // A new QImage has undefined pixels, so the region painted below has to be the whole image.
  QImage image(canvas.DeviceSize(), QImage::Format_RGB32);
  QPainter painter(&image);
  window.PaintClient(painter, canvas, QRegion(image.rect()), false);
  return image;
}

std::string PictureSvg(const CircuitWindow& window, bool print) {
  const Canvas canvas = PictureCanvas(window, print);
  const Scene& scene = canvas.scene();
  const QRect all(QPoint(0, 0), canvas.DeviceSize());
  const Box whole = ToBox(all);
  DrawList ops;
  scene.Compose({&whole, 1}, ops);
  const DrawList controls = window.ComposeControls(canvas, QRegion(all), false);
  // The controls go after the scene's operations, keeping them above it when the list is drawn in
  // order.
  ops.insert(ops.end(), controls.begin(), controls.end());
  const WindowLayout& layout = canvas.layout();
  const Catalogue& texts = window.logic().texts();
  const auto symbols = [&](const SymbolOp& op) -> SymbolPixels {
    const QImage& image = ArtImage(ArtFor(layout[op.component].symbol), texts, scene.palette(), scene.scale(),
                                   QPoint(op.placed.x, op.placed.y));
    // The pixels are handed on as one run of 32-bit values, so other formats give an empty result.
    // Rows of 4-byte pixels need no padding: a 10 x 10 image has 40 bytes a row and 100 values in
    // one piece. The result borrows them from the image and does not own them.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) return {};
    return {{reinterpret_cast<const std::uint32_t*>(image.constBits()), static_cast<std::size_t>(image.width() * image.height())},
            image.width(),
            image.height()};
  };
  return SvgPicture(ops, scene.DeviceWidth(), scene.DeviceHeight(), AccessibleWindowName(layout, texts).toStdString(),
                    symbols);
}

QString SavePicture(const CircuitWindow& window, const QString& path, const PictureType& type) {
  // Encoding into memory first means a picture that cannot be encoded is reported before the
  // target is opened.
  QBuffer picture;
  picture.open(QIODevice::WriteOnly);
  if (type.format == PictureFormat::Png) {
    QImageWriter writer(&picture, "png");
    if (!writer.write(PictureImage(window, type.print))) return CannotSave(window.logic().texts(), path, writer.errorString());
  } else {
    const std::string svg = PictureSvg(window, type.print);
    picture.write(svg.data(), static_cast<qint64>(svg.size()));
  }
  // Written beside the target and renamed over it only when all of it is written: a failed
  // save leaves the old file, or none, and no part of the new one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CannotSave(window.logic().texts(), path, file.errorString());
  if (file.write(picture.data()) != picture.size()) {
    // The reason is read before cancelWriting, which sets an error of its own. A short write
    // without a reported error is put down to a full disk.
    const QString why = file.error() != QFileDevice::NoError ? file.errorString() : window.T("Disk je plný.");
    file.cancelWriting();
    return CannotSave(window.logic().texts(), path, why);
  }
  // The rename happens here, so a save can still fail after every byte was accepted.
  if (!file.commit()) return CannotSave(window.logic().texts(), path, file.errorString());
  return {};
}

void CircuitWindow::SavePictureAs() {
  // Done before the dialog is built, so that its own buttons and labels come up in the window's
  // language.
  SpeakQtDialogs(logic_->texts().code());
  const QString title = T("Uložit obrázek");
  QStringList filters;
  // The filters keep the order of PictureTypes, so one index, pictureType_, serves both lists.
  for (const PictureType& type : PictureTypes()) filters << T(type.filter);
  QFileDialog dialog(this, title, lastFolder_, filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setObjectName(QStringLiteral("savePicture"));
  dialog.selectNameFilter(filters[pictureType_]);
  // Suggests the program's own name: started as "/usr/bin/abc", it offers "abc".
  dialog.selectFile(QFileInfo(QCoreApplication::arguments().value(0)).completeBaseName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // indexOf gives -1 for a filter not in the list; that becomes 0, the first type, so the index
  // below stays in range.
  pictureType_ = static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
  const PictureType& type = PictureTypes()[static_cast<std::size_t>(pictureType_)];
  const QString chosen = dialog.selectedFiles().front();
  // The chosen type decides the format; a name that does not end in its suffix gets it, and
  // a file of that name is not written over unasked.
  const QString path = WithPictureSuffix(chosen, type.format);
  // The dialog itself asks before replacing the name that was chosen. Only a name changed by the
  // added suffix, such as "a" turned into "a.png", is one the user has not been asked about.
  if (path != chosen && QFileInfo::exists(path) &&
      QMessageBox::question(this, title,
                            T("Soubor „%1“ už existuje. Nahradit ho?", {QDir::toNativeSeparators(path).toStdString()})) !=
          QMessageBox::Yes)
    return;
  // Remembered even if saving then fails, so the next dialog opens in the folder just chosen.
  lastFolder_ = QFileInfo(path).absolutePath();
  if (const QString error = SavePicture(*this, path, type); !error.isEmpty()) ShowError(title, error);
}

// The clipboard gets the window's current palette, not the print one.
void CircuitWindow::CopyPicture() { QGuiApplication::clipboard()->setImage(PictureImage(*this, false)); }

}  // namespace kit
