#pragma once

#include "framework/Mediator.h"
#include "mediators/lists/DayListLoader.h"
#include "mediators/lists/QuickActions.h"
#include "views/screens/MainScreen.h"

class ClassModel;

/// Has the children list loaded, and turns the gestures on it into paging, records and quick actions.
class ChildrenListsScreenMediator : public Mediator
{
public:
    ChildrenListsScreenMediator(Context &context, ChildrenListsScreen &view);

    void onRegister() override;

private:
    using Gesture = std::function<void(const AttendanceEvent &)>;

    void onRemove() override;
    void listenToView();
    void listenToBus();
    void onGesture(AttendanceEvent::Type type, const Gesture &gesture);
    void act(const Gesture &gesture, const AttendanceEvent &event);
    /// Opens the record or the visual check, or makes the quick action, that the screen routed the gesture to.
    void actOnTile(const AttendanceEvent &gesture);
    void showUnsentChanges();
    void turnPage(int days);
    void openPage(const AttendancePtr &row, const QString &state);
    void onQuickActionSaved();

    ChildrenListsScreen &m_view;
    MainScreen &m_host;
    AttendanceModel &m_attendance;
    ClassModel &m_classes;
    DayListLoader m_loader{m_bus, m_view, m_attendance};
    QuickActions m_quickActions;
    Subscription m_waitingGesture;
};
