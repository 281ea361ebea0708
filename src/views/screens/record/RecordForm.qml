import QtQuick
import Sorvell

// Today's entry: the status, the temperature, the accompanying person, and OK and Cancel.
Card {
    id: root

    required property ChildSummaryScreen view

    readonly property real rowHeight: Math.round(2 / 15 * Theme.height)

    objectName: "form"
    height: rows.height

    Column {
        id: rows

        width: parent.width

        RecordFormRow {
            height: root.rowHeight
            key: "Label172"

            Row {
                x: 0.7 * root.width - width / 2
                anchors.verticalCenter: parent.verticalCenter
                height: root.rowHeight - Theme.gap
                spacing: 2 * Theme.gap

                StatusButtonView { view: root.view.status.present }
                StatusButtonView { view: root.view.status.absent }
                StatusButtonView { view: root.view.status.goneHome }
            }
        }

        TemperatureEntryView {
            height: root.rowHeight
            visible: root.view.asksTemperature
            view: root.view.temperature
        }

        AuthorizationPickerView {
            height: Math.round(4 / 3.5 * root.rowHeight)
            view: root.view.picker
        }

        ConfirmBand {
            height: root.view.picker.shown ? Math.round(4 / 4.5 * root.rowHeight) : root.rowHeight
            buttonHeight: 0.6 * root.rowHeight
            canAccept: root.view.hasChanges
            onAccepted: root.view.tapOk()
            onCancelled: root.view.tapCancel()
        }
    }
}
