#include "views/ui/item/LevelItem.h"

#include "core/AppConfig.h"

void LevelItem::setLevel(const QString &level)
{
    m_level = level;
    updateText();
}

void LevelItem::updateText()
{
    const QString word = m_level.toLower();
    const bool isPreNursery = word.contains("pre-nursery") || word.contains("pre nursery");
    setText(AppConfig::levels()[isPreNursery ? "pren" : word].text);
}
