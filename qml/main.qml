import QtQuick
import RhiViewport 1.0

// The graph window's scene: the views are drawn by the viewport beneath
// these items.
Item {
    id: root

    RhiViewport {
        objectName: "viewport"
        anchors.fill: parent
    }

    Rectangle {
        objectName: "exportOverlay"
        visible: exportOverlayData.visible
        x: exportOverlayData.clipRect.x
        y: exportOverlayData.clipRect.y
        width: exportOverlayData.clipRect.width
        height: exportOverlayData.clipRect.height
        color: exportOverlayData.color
    }

    Rectangle {
        objectName: "resizeBorder"
        visible: resizeBorderData.visible
        x: resizeBorderData.clipRect.x
        y: resizeBorderData.clipRect.y
        width: resizeBorderData.clipRect.width
        height: resizeBorderData.clipRect.height
        color: resizeBorderData.color
    }

    Rectangle {
        objectName: "initError"
        anchors.fill: parent
        visible: initErrorVisible
        color: "#202020"

        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            text: "Graphics initialization failed.\n\nClick on Help > Send Support Request to contact us."
        }
    }
}
