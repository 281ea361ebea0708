#include "core/AssetBase.h"

#include "core/ScreenManager.h"
#include "events/AssetEvent.h"
#include "platform/Platform.h"

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

QSet<QString> topLevelIds(const QByteArray &content)
{
    QSet<QString> ids;
    QXmlStreamReader reader(content);
    if (!reader.readNextStartElement())
        return ids;
    while (reader.readNextStartElement()) {
        if (const auto id = reader.attributes().value("id"); !id.isEmpty())
            ids.insert(id.toString());
        reader.skipCurrentElement();
    }
    return ids;
}

} // namespace

AssetBase::AssetBase() = default;

AssetBase::~AssetBase() = default;

void AssetBase::loadSheet(const QString &name)
{
    const QString path = platform().folders.application + "/images/" + name + ".svg";
    const auto read = [path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    };
    m_readings += platform().worker.run(read, [this, path](const auto &content) { onRead(path, content); });
}

void AssetBase::onRead(const QString &path, const std::optional<QByteArray> &content)
{
    auto sheet = std::make_unique<QSvgRenderer>();
    if (!content || !sheet->load(*content)) {
        const QString error = path + (content ? " is not a valid graphics sheet" : " cannot be read");
        qWarning("%s", qPrintable(error));
        dispatch(AssetEvent::ERROR, error);
        return;
    }
    m_sheet = std::move(sheet);
    m_symbols = topLevelIds(*content);
    dispatch(AssetEvent::COMPLETE);
}

std::optional<SheetSymbol> AssetBase::symbol(const QString &name) const
{
    if (!m_sheet || !m_symbols.contains(name))
        return std::nullopt;
    return SheetSymbol{*m_sheet, name, m_sheet->boundsOnElement(name).size()};
}

std::optional<SpriteBitmap> AssetBase::getAsset(const QString &name, double scale) const
{
    const auto source = symbol(name);
    if (!source)
        return std::nullopt;
    return SpriteBitmap(*source, scale == 1 ? ScreenManager::scale() : scale);
}

QImage AssetBase::getTexture(const QString &name, double scale) const
{
    const auto asset = getAsset(name, scale);
    return asset ? asset->bitmapData : QImage();
}
