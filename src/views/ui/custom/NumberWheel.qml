pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

// A column of numbers that is turned by dragging, or by a tap on a neighbour.
ListView {
    id: root

    required property var values
    required property int startValue

    readonly property real cellHeight: Math.round(0.38 * height)
    readonly property real textSize: 0.85 * cellHeight
    property bool isSet: false

    signal picked(int value)

    model: values
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (height - cellHeight) / 2
    preferredHighlightEnd: preferredHighlightBegin + cellHeight
    highlightMoveDuration: 0

    delegate: AppText {
        id: cell

        required property int index
        required property int modelData

        objectName: "value" + modelData
        width: root.width
        height: root.cellHeight
        text: modelData
        bold: ListView.isCurrentItem
        size: (ListView.isCurrentItem ? 1 : 0.62) * root.textSize
        color: ListView.isCurrentItem ? Theme.ink : Theme.muted
        horizontalAlignment: Text.AlignHCenter

        MouseArea {
            anchors.fill: parent
            onClicked: root.currentIndex = cell.index
        }
    }

    onCurrentIndexChanged: if (isSet && currentIndex >= 0) picked(values[currentIndex])
    Component.onCompleted: {
        currentIndex = values.indexOf(startValue)
        isSet = true
    }
}
