#include "views/ui/custom/StatusButton.h"

#include "models/vo/StatusType.h"

StatusButton::StatusButton(const QString &statusType) : m_statusType(statusType)
{
    if (statusType == StatusType::PRESENT) {
        m_symbol = "Smiley_Present_up";
        m_labelKey = "Label64";
    } else if (statusType == StatusType::ABSENT) {
        m_symbol = "Smiley_Absent_up";
        m_labelKey = "Label65";
    } else {
        m_symbol = "Smiley_Home_up";
        m_labelKey = "Label66";
    }
}

void StatusButton::setState(bool isOffered, bool isHighlighted)
{
    m_isOffered = isOffered;
    change(m_isHighlighted, isHighlighted);
}

void StatusButton::tap()
{
    if (!m_isHighlighted)
        emit triggered();
}
