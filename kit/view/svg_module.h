// The SVG writer's module: Qt's SVG library is linked into it alone and it is loaded on the
// first SVG save, so no program loads that library while it starts.
#pragma once

#include <QIODevice>
#include <QPaintDevice>
#include <QSize>
#include <QString>

namespace kit {

// Its file, in the programs' own folder.
inline constexpr char kSvgModuleFile[] = "hradla-svg.so";
// Its one entry: a paint device that writes an SVG picture of `size` pixels, titled
// `title`, to `out` as it is painted. The caller deletes it; the module stays loaded.
inline constexpr char kSvgDeviceSymbol[] = "hradla_svg_device";
using SvgDeviceFunction = QPaintDevice* (*)(QIODevice* out, QSize size, const QString& title);

}  // namespace kit
