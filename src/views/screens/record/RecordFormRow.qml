import QtQuick
import Sorvell

// A row of the record's form: its label on the left 40%, and a line under it.
Item {
    id: root

    property alias key: label.key

    width: parent.width

    AppText {
        id: label

        x: Theme.margin
        width: 0.4 * root.width - x
        height: root.height
        bold: true
        size: Theme.largeText
        color: Theme.deepTeal
        fits: true
    }

    Rectangle {
        x: Theme.margin
        anchors.bottom: parent.bottom
        width: root.width - 2 * x
        height: Theme.hairline
        color: Theme.line
    }
}
