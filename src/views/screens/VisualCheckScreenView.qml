pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Item {
    id: root

    required property VisualCheckScreen view

    objectName: "visualCheckScreen"

    PersonBand {
        id: band

        page: root.view
    }

    AppText {
        id: hint

        objectName: "visualCheckHint"
        anchors.top: band.bottom
        anchors.left: list.left
        anchors.right: list.right
        height: 0.08 * Theme.height
        leftPadding: Theme.gap / 2
        key: "Label70"
        bold: true
        size: Theme.largeText
        color: Theme.deepTeal
        fits: true
    }

    Card {
        id: list

        anchors.top: hint.bottom
        x: Theme.margin
        width: parent.width - 2 * x
        height: column.height + Theme.gap

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width
            height: 0.5 * Theme.height

            Repeater {
                id: rows

                model: root.view.rows

                VisualCheckItemView {
                    required property int index

                    width: column.width
                    height: column.height / rows.count
                    hasRule: index > 0
                }
            }
        }
    }

    ConfirmBand {
        anchors.top: list.bottom
        anchors.bottom: parent.bottom
        onAccepted: root.view.tapOk()
        onCancelled: root.view.tapCancel()
    }
}
