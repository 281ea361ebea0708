import QtQuick
import Sorvell

Item {
    required property RemarksScreen view
}
