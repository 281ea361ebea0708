pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

// Whose record this is, with today's status and the ways to the visual check and the remarks.
Rectangle {
    id: root

    required property ChildSummaryScreen view

    component SymbolButton: Item {
        id: button

        property alias symbol: icon.name

        signal tapped

        width: 0.125 * root.width
        height: root.height

        SheetImage {
            id: icon

            anchors.centerIn: parent
            width: Math.min(0.1 * root.width, 0.8 * root.height)
            height: width
        }

        TapArea {
            radius: Theme.radius
            onClicked: button.tapped()
        }
    }

    color: Theme.card

    Avatar {
        id: picture

        objectName: "personPicture"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(0.1 * root.width, 0.84 * root.height)
        image: root.view.personPicture.image
    }

    AppText {
        objectName: "personName"
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.right: buttons.visible ? buttons.left : parent.right
        height: parent.height
        text: root.view.personName
        bold: true
        size: 36 * Theme.unit
        fits: true
        minimumPixelSize: size / 2
        wrapMode: Text.Wrap
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        visible: root.view.isToday

        SymbolButton {
            objectName: "modeSmiley"
            symbol: root.view.status.modeSmiley
            visible: symbol !== ""
            onTapped: root.view.status.tapModeSmiley()
        }

        SymbolButton {
            objectName: "btnVisualCheck"
            symbol: root.view.status.visualCheckSymbol
            visible: symbol !== ""
            onTapped: root.view.tapVisualCheck()
        }

        SymbolButton {
            objectName: "btnRemarks"
            symbol: "Remarks_up"
            visible: root.view.status.offersRemark
            onTapped: root.view.tapRemarks()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.hairline
        color: Theme.line
    }
}
