#pragma once

#include "core/SpriteBitmap.h"
#include "framework/EventDispatcher.h"

#include <QSet>

#include <optional>

/// One graphics sheet. Its symbols are drawn afresh on every request.
class AssetBase : public EventDispatcher
{
public:
    AssetBase();
    ~AssetBase() override;

    /// Loads images/<name>.svg and answers AssetEvent::COMPLETE or AssetEvent::ERROR.
    void loadSheet(const QString &name);

    /// None while the sheet is not loaded, and for a name that it lacks.
    std::optional<SheetSymbol> symbol(const QString &name) const;
    /// A scale of 1 stands for the screen's scale.
    std::optional<SpriteBitmap> getAsset(const QString &name, double scale = 1) const;
    /// Null where getAsset gives nothing or no pixels.
    QImage getTexture(const QString &name, double scale = 1) const;

private:
    void onRead(const QString &path, const std::optional<QByteArray> &content);

    std::unique_ptr<QSvgRenderer> m_sheet;
    /// The ids of the sheet's top-level elements; ids further down name parts of a symbol.
    QSet<QString> m_symbols;
    Subscriptions m_readings;
};
