#pragma once

#include "events/Payloads.h"
#include "models/vo/StatusType.h"
#include "views/ui/custom/StatusButton.h"

class ChildSummaryScreen;

/// The saved status with the buttons beside it, and the form's choice of a new one. What it shows follows from the
/// saved record and the draft.
class StatusArea : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString modeSmiley MEMBER m_modeSmiley NOTIFY changed)
    /// "" while no visual check is offered.
    Q_PROPERTY(QString visualCheckSymbol MEMBER m_visualCheckSymbol NOTIFY changed)
    Q_PROPERTY(bool offersRemark MEMBER m_offersRemark NOTIFY changed)
    Q_PROPERTY(StatusButton *present READ present CONSTANT)
    Q_PROPERTY(StatusButton *absent READ absent CONSTANT)
    Q_PROPERTY(StatusButton *goneHome READ goneHome CONSTANT)

public:
    explicit StatusArea(ChildSummaryScreen &screen);

    /// Follows a change of the record or the draft.
    void refresh();
    /// Every record starts with a present draft, whatever its saved mode.
    void startDraft();
    void toggleAttendanceMode(const Text &toggle);

    Q_INVOKABLE void tapModeSmiley();

    StatusButton *present() { return &m_present; }
    StatusButton *absent() { return &m_absent; }
    StatusButton *goneHome() { return &m_goneHome; }

private:
    void choosePresent();
    void chooseAbsent();
    void chooseGoneHome();

    ChildSummaryScreen &m_screen;
    QString m_modeSmiley;
    QString m_visualCheckSymbol;
    bool m_offersRemark = false;
    StatusButton m_present{StatusType::PRESENT};
    StatusButton m_absent{StatusType::ABSENT};
    StatusButton m_goneHome{StatusType::GONE_HOME};
};
