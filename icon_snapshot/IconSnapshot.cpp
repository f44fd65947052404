#include "IconSnapshot.h"

#include "IconPixels.h"
#include "icons.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Fits an image of size source into width x height, keeping its proportions, centred.
QRectF fitted(QSizeF source, int width, int height)
{
    source.scale(width, height, Qt::KeepAspectRatio);
    return QRectF((width - source.width()) / 2, (height - source.height()) / 2, source.width(), source.height());
}

// The image drawn into width x height, proportions kept, centred.
QImage fit(const QImage& image, int width, int height)
{
    if (image.isNull())
        return {};
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fitted(image.size(), width, height), image);
    return canvas;
}

// A picture file drawn into width x height, proportions kept, centred.
QImage render(const QString& file, int width, int height)
{
    if (file.endsWith(".svg", Qt::CaseInsensitive) || file.endsWith(".svgz", Qt::CaseInsensitive)) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return {};
        QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, fitted(svg.defaultSize().isEmpty() ? QSizeF(width, height) : QSizeF(svg.defaultSize()),
                                    width, height));
        return canvas;
    }
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()) {
        const QRectF target = fitted(size, width, height);
        reader.setScaledSize(target.size().toSize().expandedTo(QSize(1, 1)));
    }
    return fit(reader.read(), width, height);
}

} // namespace

namespace {

QByteArray encodePng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The fastest zlib level: encoding costs about half as much for slightly larger files,
    // and the whole Start menu is encoded when the program starts.
    constexpr int kFastCompression = 80;
    if (!image.save(&buffer, "PNG", kFastCompression))
        return {};
    return png;
}

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

} // namespace

QByteArray IconSnapshot::PNGFromFile(const QString& path, int width, int height)
{
    if (path.isEmpty() || width <= 0 || height <= 0)
        return {};
    const platform::IconImage icon = platform::iconForPath(path.toStdString(), std::max(width, height));
    if (icon.empty())
        return {};
    const QImage image = icon.file.empty() ? fit(corvane::imageOfIconPixels(icon), width, height)
                                           : render(QString::fromStdString(icon.file), width, height);
    return image.isNull() ? QByteArray() : encodePng(image);
}

QByteArray IconSnapshot::PNGFromFile(const std::wstring& path, int width, int height)
{
    return PNGFromFile(QString::fromStdWString(path), width, height);
}

QByteArray IconSnapshot::pngFromAppInfo(const AppInfo& app, int width, int height)
{
    if (!app.appUserModelId.isEmpty()) {
        QFile file(app.icon);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        if (isPng(bytes))
            return bytes;
        // The display reads PNG only: a scalable or other picture is drawn at the asked size.
        if (width <= 0 || height <= 0)
            return {};
        const QImage image = render(app.icon, width, height);
        return image.isNull() ? QByteArray() : encodePng(image);
    }
    return PNGFromFile(app.description, width, height);
}
