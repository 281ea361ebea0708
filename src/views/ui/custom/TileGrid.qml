import QtQuick
import Sorvell

// A centred, scrolling grid down to its parent's bottom. It makes only the tiles that are in sight.
GridView {
    id: root

    required property int columns

    function scrollTo(index: int) {
        forceLayout()
        positionViewAtIndex(index, GridView.Contain)
    }

    anchors.bottom: parent.bottom
    anchors.horizontalCenter: parent.horizontalCenter
    width: columns * cellWidth
    topMargin: Math.round(Theme.gap / 2)
    bottomMargin: topMargin
    clip: true
    currentIndex: -1
    keyNavigationEnabled: false
    cacheBuffer: 0

    // Where whole rows happen to fill the grid, nothing else tells that there are more.
    Rectangle {
        parent: root.parent
        x: Theme.width - 1.4 * width
        y: root.y + root.topMargin + Math.max(0, root.visibleArea.yPosition) * (root.height - 2 * root.topMargin)
        width: 5 * Theme.unit
        height: root.visibleArea.heightRatio * (root.height - 2 * root.topMargin)
        radius: width / 2
        color: Theme.teal
        opacity: root.moving ? 0.9 : 0.45
        visible: root.contentHeight > root.height
    }
}
