import QtQuick
import Sorvell

// A setting: its name on the left and its choices on the right.
Item {
    id: root

    property alias key: label.key
    default property alias choices: flow.data

    width: 0.75 * Theme.width
    height: flow.height + Theme.gap

    Rectangle {
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        height: Theme.hairline
        color: Theme.line
    }

    AppText {
        id: label

        y: flow.y
        width: 0.45 * root.width
        height: 52 * Theme.unit
        leftPadding: Theme.gap
        rightPadding: Theme.margin
        bold: true
        color: Theme.muted
        fits: true
        horizontalAlignment: Text.AlignRight
    }

    Flow {
        id: flow

        x: label.width
        y: Theme.gap / 2
        width: root.width - label.width - Theme.gap
    }
}
