import QtQuick
import Sorvell

Item {
    id: root

    required property UserMenu view

    objectName: "userMenu"

    TouchShield {
        onClicked: root.view.close()
    }

    Column {
        anchors.right: parent.right
        y: Theme.headerHeight

        UserModalButtonIcon {
            objectName: "menuMode"
            key: "Label161"
            symbol: root.view.modeSymbol
            textColor: root.view.offersDismissal ? Theme.highlight : Theme.light
            onClicked: root.view.toggleMode()
        }

        UserModalButtonIcon {
            objectName: "menuLanguage"
            text: root.view.otherLanguage
            textSize: 0.05 * Theme.width
            onClicked: root.view.changeLanguage()
        }

        UserModalButtonIcon {
            objectName: "menuSettings"
            key: "Label190"
            symbol: "Account_logo"
            onClicked: root.view.openSettings()
        }

        UserModalButtonIcon {
            objectName: "menuLogout"
            key: "Label14"
            symbol: "Logout"
            onClicked: root.view.logOut()
        }
    }
}
