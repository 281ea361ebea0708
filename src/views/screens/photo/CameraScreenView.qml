import QtQuick
import Sorvell

Rectangle {
    id: root

    required property CameraScreen view

    objectName: "cameraScreen"
    color: Theme.cameraGround

    TouchShield {}

    Picture {
        id: preview

        objectName: "cameraPreview"
        anchors.top: parent.top
        anchors.bottom: controls.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.bottomMargin: 0
        radius: Theme.radius
        image: root.view.preview

        transform: Scale {
            origin.x: preview.width / 2
            xScale: root.view.isMirrored ? -1 : 1
        }
    }

    Item {
        id: controls

        anchors.bottom: parent.bottom
        width: parent.width
        height: 168 * Theme.unit

        Rectangle {
            objectName: "cameraCancel"
            x: (shutter.x - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 168 * Theme.unit
            height: 72 * Theme.unit
            radius: height / 2
            color: "#2EFFFFFF"

            AppText {
                anchors.centerIn: parent
                key: "Label123"
                bold: true
                size: Theme.largeText
                color: Theme.light
            }

            TapArea {
                radius: parent.radius
                onClicked: root.view.cancel()
            }
        }

        Rectangle {
            id: shutter

            objectName: "shutter"
            anchors.centerIn: parent
            width: 120 * Theme.unit
            height: width
            radius: width / 2
            color: "transparent"
            border.color: Theme.turquoise
            border.width: 6 * Theme.unit
            enabled: preview.hasImage
            opacity: enabled ? 1 : 0.35

            Accessible.role: Accessible.Button
            Accessible.name: shutterName.text
            Accessible.onPressAction: root.view.shoot()

            LabelText {
                id: shutterName

                key: "Label213"
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 12 * Theme.unit
                radius: width / 2
                color: Theme.light
            }

            TapArea {
                radius: shutter.radius
                onClicked: root.view.shoot()
            }
        }
    }
}
