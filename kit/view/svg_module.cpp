#include "kit/view/svg_module.h"

#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT QPaintDevice* hradla_svg_device(QIODevice* out, QSize size, const QString& title) {
  auto* svg = new QSvgGenerator;
  svg->setOutputDevice(out);
  svg->setSize(size);
  svg->setViewBox(QRect(QPoint(0, 0), size));
  // A pixel is 1/96 inch, as on the web.
  svg->setResolution(96);
  svg->setTitle(title);
  svg->setDescription(QStringLiteral("hradla"));
  return svg;
}

// The kit calls it through this type: a mismatch fails to compile here.
[[maybe_unused]] static constexpr kit::SvgDeviceFunction kEntry = &hradla_svg_device;
