pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Item {
    id: root

    required property LevelClassScreen view

    objectName: "levelClassScreen"

    Hills {}

    Rectangle {
        id: levelBar

        objectName: "levelBar"
        width: parent.width
        height: visible ? Math.round(0.09 * Theme.height) : 0
        visible: tabs.count > 0
        color: Theme.card

        Row {
            id: tabRow

            anchors.fill: parent
            anchors.leftMargin: Theme.gap / 2
            anchors.rightMargin: Theme.gap / 2

            Repeater {
                id: tabs

                model: root.view.tabs

                LevelItemView {
                    width: tabRow.width / Math.max(1, tabs.count)
                    height: tabRow.height
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.hairline
            color: Theme.line
        }
    }

    TileGrid {
        id: grid

        objectName: "classGrid"
        anchors.top: levelBar.bottom
        columns: 2
        cellWidth: Math.floor((root.width - Theme.gap) / 2)
        cellHeight: Math.round(0.15 * Theme.height)
        model: root.view.tiles

        delegate: ClassItemView {
            width: grid.cellWidth
            height: grid.cellHeight
        }
    }

    Connections {
        target: root.view

        function onScrollRequested(index: int) {
            grid.scrollTo(index)
        }
    }
}
