/*
 * Adds to the common record page one listener, which moves the focus to the remarks text when the
 * main screen asks for it.
 */
#include "mediators/RemarksScreenMediator.h"

#include "events/AttendanceEvent.h"
#include "views/screens/RemarksScreen.h"

RemarksScreenMediator::RemarksScreenMediator(Context &context, RemarksScreen &view)
    : RecordPageMediator(context, view), m_view(view)
{}

void RemarksScreenMediator::onRegister()
{
    RecordPageMediator::onRegister();
    listen(m_bus, AttendanceEvent::SET_REMARKS_FOCUS, [this] { m_view.setTxtFocus(); });
}
