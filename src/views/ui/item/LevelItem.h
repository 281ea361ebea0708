#pragma once

#include "views/ui/item/ChoiceItem.h"

/// One tab of the level bar.
class LevelItem : public ChoiceItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString level READ level NOTIFY changed)

public:
    /// The level's word as the class records carry it.
    QString level() const { return m_level; }
    void setLevel(const QString &level);
    /// Looks the level's name up in the loaded message file.
    void updateText();
    void selectLevel(bool isSelected) { setSelected(isSelected); }

private:
    QString m_level;
};
