/*
 * Fills the home screen with classes from the model and opens the one that is tapped. A reload
 * asks ClassModel for the classes of the selected types, and the answer comes back over the bus to
 * showClasses(), which copies levels, classes and the selection into the view. The selected level
 * is kept both in the view and in AttendanceModel, so code that changes one has to change the
 * other. Opening a class stores it in ClassModel and switches the parent view to the class list.
 */
#include "mediators/LevelClassScreenMediator.h"

#include "core/DateTimeManager.h"
#include "events/AppEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "platform/Platform.h"
#include "views/screens/LevelClassScreen.h"
#include "views/screens/MainScreen.h"

namespace {

// Stands in while no class is selected, both at the opening and when the classes arrive.
constexpr auto defaultLevel = "K2";

} // namespace

LevelClassScreenMediator::LevelClassScreenMediator(Context &context, LevelClassScreen &view)
    : Mediator(context), m_view(view), m_attendance(context.get<AttendanceModel>()),
      m_classes(context.get<ClassModel>())
{}

void LevelClassScreenMediator::onRegister()
{
    listen(m_view, ClassEvent::CLASS_SELECTED, [this](const ClassEvent &event) { openClass(event.teacherClass); });
    listen(m_view, ClassEvent::CLASS_LEVEL_SELECTED, [this] { m_attendance.selectedLevel = m_view.currentLevel; });
    passOn(m_view, AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
    // Every answer counts: when two reads overlap, the model ends up with the classes of the later one.
    listen(m_bus, ClassEvent::CLASS_LIST_LOADED, [this] { showClasses(); });
    listen(m_bus, ClassEvent::UPDATE_CLASS_AND_LEVEL_LISTS, [this] { reload(); });
    listen(m_bus, AppEvent::CHANGE_LANGUAGE, [this] { m_view.updateLanguage(); });
    listen(m_bus, AppEvent::NAVIGATE_USING_BACK_BUTTON, [] { platform().lifecycle.exit(); });

    m_attendance.draftAttendance = nullptr;
    // The flag is read and cleared in one step, so the scanner settings are handed over at the
    // first opening and not when the user comes back to this screen.
    const bool isFirstOpening = std::exchange(m_attendance.isFirstTimeLoad, false);
    m_view.setIsFromSummary(!isFirstOpening);
    if (isFirstOpening)
        handOverScannerSettings();
    m_attendance.currentSelectedDate = DateTimeManager::now();
    m_attendance.selectedLevel = defaultLevel;
    // Comes after the listeners are in place, since the answer is heard through CLASS_LIST_LOADED.
    reload();
    m_view.parentView().updateLanguage();
}

void LevelClassScreenMediator::handOverScannerSettings()
{
    // Supplies the defaults for settings that the model leaves unset. A stored value wins even if
    // it is false: an isVisualCheck of false stays false, and just a missing one takes the
    // default.
    const ScannerSettings usual;
    m_view.parentView().setScannerSettings(
        {.currentScanMode = m_attendance.scannerMode.value_or(usual.currentScanMode),
         .cameraWindow = m_attendance.cameraWindow.value_or(usual.cameraWindow),
         .cameraType = m_attendance.cameraType.value_or(usual.cameraType),
         .isVisualCheckRequired = m_attendance.isVisualCheck.value_or(usual.isVisualCheckRequired),
         .classTypesSelected = m_attendance.selectedClassTypes});
}

void LevelClassScreenMediator::reload()
{
    m_classes.getClasses(m_attendance.selectedClassTypes);
}

void LevelClassScreenMediator::showClasses()
{
    // Without classes the view keeps what it shows, and m_isOpening stays true, so the steps of
    // the opening wait for the first answer that brings some.
    if (!m_classes.classes)
        return;
    const TeacherClassPtr selected = m_classes.selectedClass;
    // No selected class gives "K2", whereas a selected class without a level gives an empty level
    // and not the default.
    m_view.currentLevel = selected ? selected->level.value_or("") : defaultLevel;
    m_attendance.selectedLevel = m_view.currentLevel;
    m_view.setCurrentClass(selected);
    m_view.setLevels(m_classes.levels.value_or(QStringList()));
    m_view.classes(*m_classes.classes);

    // Runs once for each mediator; later reloads refresh the classes and skip this.
    if (std::exchange(m_isOpening, false)) {
        m_view.parentView().setUIHasChanges(m_attendance.hasBgProcess);
        m_attendance.disposeAttendancesTexture();
    }
}

void LevelClassScreenMediator::openClass(const TeacherClassPtr &teacherClass)
{
    // Drops the rows of the class opened before, so that they are not taken for those of the new
    // one.
    m_attendance.attendances.reset();
    // Must precede the assignment below, which replaces the pointer to the class being left.
    if (m_classes.selectedClass)
        m_classes.selectedClass->child = nullptr;
    m_classes.selectedClass = teacherClass;
    // Comes last, so that the model already names the new class when the screen changes.
    m_view.parentView().setSelectedState(MainScreen::CLASS_LIST);
}
