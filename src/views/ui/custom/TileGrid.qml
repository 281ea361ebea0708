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
    // One row beyond the edges is made ahead, between frames.
    cacheBuffer: cellHeight

    Rectangle {
        parent: root
        x: root.width - width
        y: root.visibleArea.yPosition * root.height
        width: 3 * Theme.unit
        height: root.visibleArea.heightRatio * root.height
        radius: width / 2
        color: Theme.muted
        visible: root.moving
    }
}
