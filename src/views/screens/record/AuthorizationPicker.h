#pragma once

#include "framework/ViewList.h"
#include "views/ui/item/AuthorizationItem.h"

class RecordPage;

/// The form's row in which the teacher picks who brought or fetches the child.
class AuthorizationPicker : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel *tiles READ tiles CONSTANT)

public:
    explicit AuthorizationPicker(RecordPage &page) : m_page(page) {}

    /// For the next time the row is shown.
    void setAuthorizations(AuthorizationList persons) { m_persons = std::move(persons); }
    /// Showing starts with no tile selected; hiding takes the picked persons out of the draft.
    void showHide(bool isShow);
    /// Removes the row and leaves the draft alone.
    void cleanUp() override;

    QAbstractItemModel *tiles() { return m_tiles.model(); }

private:
    void build();
    void onTapped(AuthorizationItem &tapped);
    void writePerson(const QString &description, int id);
    void clearPersons();

    RecordPage &m_page;
    AuthorizationList m_persons;
    ViewList<AuthorizationItem> m_tiles;
    bool m_isShown = false;
};
