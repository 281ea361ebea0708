#include "models/vo/VisualCheck.h"

#include "core/LooseValue.h"

#include <QJsonDocument>

void VisualCheck::parseJSON(const QJsonObject &entry)
{
    title = Loose::toText(entry["title"]);
    value = Loose::toText(entry["value"]);
    checked = Loose::toText(entry["checked"]);
    if (entry.contains("image"))
        image = Loose::toText(entry["image"]);
}

VisualCheckList parseVisualCheckItems(const QJsonArray &items)
{
    VisualCheckList list;
    for (const auto &item : items) {
        const QJsonObject entry = item.toObject();
        if (entry.contains("value"))
            list.emplace_back().parseJSON(entry);
        else if (!entry.isEmpty())
            list.push_back({Loose::toText(entry.begin().value()), entry.begin().key(), "1"});
    }
    return list;
}

std::optional<VisualCheckList> parseVisualCheckText(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isArray() ? std::optional(parseVisualCheckItems(document.array())) : std::nullopt;
}
