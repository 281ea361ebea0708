import QtQuick
import Sorvell

// The three device buttons: thermometer, camera and torch.
Rectangle {
    id: root

    required property MainScreen view

    readonly property real gap: 0.01 * width
    readonly property real buttonWidth: (width - 4 * gap) / 3

    color: Theme.ink

    Row {
        anchors.fill: parent
        anchors.margins: root.gap
        spacing: root.gap

        FooterButton {
            objectName: "btnThermometer"
            width: root.buttonWidth
            key: "Label176"
            symbol: root.view.thermometerButton.symbol
            active: root.view.thermometerButton.isActive
            onPressed: root.view.thermometerButton.press()
            onReleased: root.view.thermometerButton.release()
        }

        FooterButton {
            objectName: "btnCamera"
            width: root.buttonWidth
            key: "Label177"
            symbol: root.view.scanner.symbol
            active: root.view.scanner.isActive
            onPressed: root.view.scanner.pressButton()
            onClicked: root.view.scanner.tapCameraButton()
        }

        FooterButton {
            readonly property TorchButton torch: root.view.scanner.torchButton

            objectName: "btnTorch"
            width: root.buttonWidth
            key: "Label178"
            symbol: torch.symbol
            active: torch.isLit
            dimmed: torch.isSuspended
            enabled: torch.isAvailable
            onPressed: root.view.scanner.pressButton()
            onClicked: root.view.scanner.tapTorchButton()
        }
    }
}
