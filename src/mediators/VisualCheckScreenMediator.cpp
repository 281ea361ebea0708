#include "mediators/VisualCheckScreenMediator.h"

#include "models/AttendanceModel.h"
#include "views/screens/VisualCheckScreen.h"

VisualCheckScreenMediator::VisualCheckScreenMediator(Context &context, VisualCheckScreen &view)
    : RecordPageMediator(context, view), m_view(view)
{}

void VisualCheckScreenMediator::init()
{
    RecordPageMediator::init();
    m_view.setVisualCheckList(m_attendanceModel.visualCheckItemsLists());
}
