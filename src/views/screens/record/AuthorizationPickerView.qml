pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

RecordFormRow {
    id: root

    required property AuthorizationPicker view

    objectName: "picker"
    visible: view.shown

    AppText {
        id: heading

        x: Theme.margin
        width: root.width - 2 * x
        height: tiles.count > 0 ? 0.21 * root.height : root.height
        key: tiles.count > 0 ? "Label174" : "Label175"
        bold: tiles.count > 0
        size: tiles.count > 0 ? Theme.smallText : Theme.bodyText
        color: tiles.count > 0 ? Theme.deepTeal : Theme.error
        horizontalAlignment: tiles.count > 0 ? Text.AlignLeft : Text.AlignHCenter
    }

    Flickable {
        id: list

        x: Theme.gap
        y: heading.height
        width: root.width - 2 * x
        height: 0.74 * root.height
        contentWidth: Math.max(width, row.width)
        interactive: contentWidth > width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row

            x: tiles.count <= 3 ? (list.width - width) / 2 : 0
            spacing: 0.025 * list.width

            Repeater {
                id: tiles

                model: root.view.tiles
                onCountChanged: list.contentX = 0

                AuthorizationItemView {
                    width: list.width / 5
                    height: list.height
                }
            }
        }
    }
}
