import QtQuick
import Sorvell

Item {
    required property ChildrenListsScreen view
}
