pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Rectangle {
    id: root

    required property ChildSummaryScreen view

    objectName: "recordScreen"
    color: Theme.page

    DayBar {
        id: dayBar

        text: root.view.dateLabel
        hasNext: !root.view.isToday
        onPreviousTapped: root.view.tapPreviousDay()
        onNextTapped: root.view.tapNextDay()

        Avatar {
            anchors.centerIn: parent
            width: 0.8 * Math.min(parent.width, parent.height)
            image: root.view.classPicture.image
        }

        TapArea {
            objectName: "classPicture"
            onClicked: root.view.tapClassPicture()
        }
    }

    RecordPersonRow {
        id: personRow

        anchors.top: dayBar.bottom
        width: parent.width
        height: Math.round(0.09 * Theme.height)
        view: root.view
    }

    Flickable {
        id: scroller

        anchors.top: personRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content

            x: 0.02 * scroller.width
            width: 0.96 * scroller.width
            topPadding: Theme.gap + (root.view.isReturning ? 0.025 * Theme.height : 0)
            bottomPadding: Theme.gap
            spacing: 0.6 * Theme.gap

            RecordForm {
                width: parent.width
                visible: root.view.formShown
                view: root.view
            }

            Repeater {
                model: root.view.logLines

                LogItemView {
                    width: content.width
                }
            }
        }
    }

    // The next child's form must not open scrolled out of sight.
    Connections {
        target: root.view

        function onRecordShown() {
            scroller.contentY = 0
        }
    }

    TouchWatcher {
        onTouched: root.view.startIdleTimer()
    }
}
