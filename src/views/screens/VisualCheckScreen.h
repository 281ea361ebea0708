#pragma once

#include "framework/ViewList.h"
#include "views/screens/record/RecordPage.h"
#include "views/ui/item/VisualCheckItem.h"

/// The health check of one person: the symptoms seen, some with a photo. Nothing ticked is a clean check.
class VisualCheckScreen : public RecordPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)

public:
    using RecordPage::RecordPage;

    struct VisualCheckData
    {
        QJsonArray visualCheckListsSelected;
        VisualCheckList visualCheckLists;
        QStringList visualCheckImages;
    };

    void creationComplete() override;
    void updateLanguage() override;
    void cleanUp() override;

    void setVisualCheckList(const VisualCheckList &items);
    /// The ticked items, in the order of the list.
    VisualCheckData visualCheckData() const;
    void processDraftAttendance() override;
    /// False only when a clean check would follow a clean check.
    bool hasChanges() const override;

    /// Takes the server's score of a spoken answer. It has no bearing on the check.
    void checkAudioAccuracy(double accuracy) { m_audioAccuracy = accuracy; }
    std::optional<double> audioAccuracy() const { return m_audioAccuracy; }

    Q_INVOKABLE void tapOk();
    Q_INVOKABLE void tapCancel();

    QAbstractItemModel *rows() { return m_rows.model(); }

    bool fromChildListing = false;

private:
    ViewList<VisualCheckItem> m_rows;
    std::optional<double> m_audioAccuracy;
};
