#pragma once

#include "views/screens/record/RecordPage.h"

/// A free-text remark on one person's day.
class RemarksScreen : public RecordPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)

public:
    using RecordPage::RecordPage;

    void setDraftAttendance(const AttendancePtr &draft) override;
    /// Whether OK is enabled.
    bool hasChanges() const override { return m_hasChanges; }
    void setTxtFocus() { emit focusWanted(); }

    Q_INVOKABLE void setText(QString text, int cursor, const QString &unfinishedWord);
    Q_INVOKABLE void loseFocus();
    Q_INVOKABLE void tapOk();
    Q_INVOKABLE void tapCancel();

signals:
    void focusWanted();

private:
    /// What the draft goes back to when the typed text is erased.
    Text m_remarkAtOpening;
    bool m_hasChanges = false;
};
