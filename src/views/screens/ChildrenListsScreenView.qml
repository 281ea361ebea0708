pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Item {
    id: root

    required property ChildrenListsScreen view

    objectName: "childrenScreen"

    Hills {}

    DayBar {
        id: dayBar

        visible: root.view.hasDateBar
        text: root.view.dateLabel
        hasNext: !root.view.isToday
        onPreviousTapped: root.view.tapPrevious()
        onNextTapped: root.view.tapNext()

        SheetImage {
            objectName: "syncIcon"
            anchors.fill: parent
            anchors.margins: 0.12 * dayBar.height
            name: root.view.syncIcon
        }

        TapArea {
            onClicked: root.view.tapSync()
        }
    }

    Rectangle {
        id: classRow

        y: dayBar.visible ? dayBar.height : 0
        width: parent.width
        height: Math.round(0.08 * Theme.height)
        color: Theme.card

        Avatar {
            id: classPicture

            objectName: "classPicture"
            anchors.verticalCenter: parent.verticalCenter
            x: 0.025 * Theme.width
            width: Math.min(0.1 * Theme.width, 0.78 * classRow.height)
            image: root.view.classPicture.image
        }

        AppText {
            objectName: "className"
            anchors.fill: parent
            anchors.leftMargin: classPicture.x + classPicture.width + Theme.gap
            anchors.rightMargin: Theme.margin
            text: root.view.className
            bold: true
            size: Theme.largeText
            fits: true
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.hairline
            color: Theme.line
        }
    }

    SheetImage {
        objectName: "emptyList"
        anchors.centerIn: grid
        width: 0.24 * Theme.width
        height: width
        name: visible ? "Smiley_NotDone_up" : ""
        opacity: 0.4
        visible: root.view.isEmpty
    }

    TileGrid {
        id: grid

        objectName: "tileGrid"
        anchors.top: classRow.bottom
        columns: 3
        cellWidth: Math.floor(Theme.width / 3 - 0.0125 * Theme.width)
        cellHeight: cellWidth
        model: root.view.tiles

        delegate: ChildItemView {
            width: grid.cellWidth
            height: grid.cellHeight
        }
    }

    Connections {
        target: root.view

        function onScrollRequested(index: int) {
            grid.scrollTo(index)
        }

        function onTilesArranged() {
            grid.forceLayout()
        }
    }
}
