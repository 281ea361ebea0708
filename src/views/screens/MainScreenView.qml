import QtQuick
import Sorvell

FocusScope {
    id: root

    required property MainScreen view

    objectName: "mainScreen"
    focus: true

    ViewHost {
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        view: root.view.activeScreen
        clip: true
        focus: true
    }

    MainHeaderView {
        id: header

        width: parent.width
        height: Theme.headerHeight
        view: root.view.header
        onLogoTapped: root.view.tapLogo()
        onTeacherTapped: root.view.tapTeacher()
    }

    MainFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.footerHeight
        view: root.view
    }

    // Covers the camera and torch buttons while it is shown.
    WedgeFieldView {
        anchors.fill: footer
        anchors.margins: footer.gap
        anchors.leftMargin: footer.buttonWidth + 2 * footer.gap
        view: root.view.wedgeField
    }

    TouchWatcher {
        onTouched: root.view.touched()
    }
}
