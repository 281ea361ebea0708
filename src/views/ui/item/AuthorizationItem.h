#pragma once

#include "events/Payloads.h"
#include "views/UiView.h"
#include "views/ui/custom/LivePicture.h"

/// The tile of a person who may bring or fetch the child.
class AuthorizationItem : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(LivePicture *picture READ picture CONSTANT)
    Q_PROPERTY(bool selected READ isSelected NOTIFY changed)

public:
    explicit AuthorizationItem(AuthorizationPtr person);

    void cleanUp() override;

    const Authorization &auth() const { return *m_person; }
    /// "Name (Relation)", as it goes into a log.
    QString description() const;
    QString label() const;
    LivePicture *picture() { return &m_picture; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool isSelected) { change(m_isSelected, isSelected); }

signals:
    void triggered();

private:
    AuthorizationPtr m_person;
    LivePicture m_picture;
    bool m_isSelected = false;
};
