import QtQuick
import RhiViewport 1.0

// The graph window's scene: the views are drawn by the viewport beneath
// these items. Everything shown comes from the window's context-property
// models; every rectangle and point they hand over is in window
// coordinates, and items place themselves so whatever their parent.
Item {
    id: root

    // Stroke width of the floating video's frame.
    readonly property int pipFrameBorder: 2

    // One of the four pieces of a text overlay around the floating video's
    // hole. Every strip places its text at the same window position, so a
    // glyph that straddles a seam is drawn half by each strip.
    component TextOverlayStrip: Item {
        id: strip

        property var entry: ({})
        // The text box in window coordinates (layout 0).
        property real boxX: 0
        property real boxY: 0
        property real boxWidth: 0
        property real boxHeight: 0
        readonly property int layoutKind: entry.layout !== undefined ? entry.layout : 1
        readonly property rect clipArea: entry.clipRect !== undefined ? entry.clipRect : Qt.rect(0, 0, 0, 0)
        readonly property bool shown: width > 0 && height > 0

        clip: true
        visible: shown

        Rectangle {
            visible: strip.entry.background !== undefined && strip.entry.background.a > 0
            color: visible ? strip.entry.background : "transparent"
            width: label.contentWidth
            height: label.contentHeight
            x: label.x + (label.width - width) / 2
            y: label.y + (label.height - height) / 2
        }

        Text {
            id: label

            // Window position of the text box, by layout.
            readonly property real windowX: strip.layoutKind === 0 ? strip.boxX
                : strip.layoutKind === 2 ? strip.clipArea.x + 5
                : (strip.entry.position !== undefined ? strip.entry.position.x : 0)
            readonly property real windowY: strip.layoutKind === 0 ? strip.boxY
                : strip.layoutKind === 2 ? strip.clipArea.y + strip.clipArea.height - 5 - height
                : (strip.entry.position !== undefined ? strip.entry.position.y : 0) - baselineOffset

            x: windowX - strip.x
            y: windowY - strip.y
            width: strip.layoutKind === 0 ? strip.boxWidth
                : strip.layoutKind === 2 ? Math.min(implicitWidth, Math.max(0, strip.clipArea.width - 10))
                : implicitWidth
            height: strip.layoutKind === 0 ? strip.boxHeight : implicitHeight
            text: strip.shown && strip.entry.text !== undefined ? strip.entry.text : ""
            color: strip.entry.color !== undefined ? strip.entry.color : "white"
            font.pointSize: strip.entry.fontSize !== undefined && strip.entry.fontSize > 0 ? strip.entry.fontSize : 12
            font.family: strip.entry.fontFace ? strip.entry.fontFace : Qt.application.font.family
            font.bold: strip.entry.bold === true
            wrapMode: strip.layoutKind === 1 ? Text.NoWrap : Text.WordWrap
            horizontalAlignment: strip.layoutKind === 0 ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: strip.layoutKind === 0 ? Text.Fit : Text.FixedSize
            minimumPointSize: 7
        }
    }

    // One entry of textOverlayData: the clip rectangle minus the hole,
    // drawn by four strips.
    component TextOverlay: Item {
        id: overlay

        property var entry: ({})
        readonly property rect clipArea: entry.clipRect !== undefined ? entry.clipRect : Qt.rect(0, 0, 0, 0)
        readonly property rect hole: entry.holeRect !== undefined ? entry.holeRect : Qt.rect(0, 0, 0, 0)
        readonly property real clipL: clipArea.x
        readonly property real clipT: clipArea.y
        readonly property real clipR: clipArea.x + clipArea.width
        readonly property real clipB: clipArea.y + clipArea.height
        readonly property real holeL: Math.min(Math.max(hole.x, clipL), clipR)
        readonly property real holeT: Math.min(Math.max(hole.y, clipT), clipB)
        readonly property real holeR: Math.min(Math.max(hole.x + hole.width, clipL), clipR)
        readonly property real holeB: Math.min(Math.max(hole.y + hole.height, clipT), clipB)
        readonly property real boxWidth: clipArea.width * 0.8
        readonly property real boxHeight: clipArea.height * 0.9

        TextOverlayStrip {
            objectName: "above"
            entry: overlay.entry
            x: overlay.clipL; y: overlay.clipT
            width: overlay.clipR - overlay.clipL; height: overlay.holeT - overlay.clipT
            boxX: overlay.clipL + (overlay.clipArea.width - overlay.boxWidth) / 2
            boxY: overlay.clipT + (overlay.clipArea.height - overlay.boxHeight) / 2
            boxWidth: overlay.boxWidth; boxHeight: overlay.boxHeight
        }
        TextOverlayStrip {
            objectName: "below"
            entry: overlay.entry
            x: overlay.clipL; y: overlay.holeB
            width: overlay.clipR - overlay.clipL; height: overlay.clipB - overlay.holeB
            boxX: overlay.clipL + (overlay.clipArea.width - overlay.boxWidth) / 2
            boxY: overlay.clipT + (overlay.clipArea.height - overlay.boxHeight) / 2
            boxWidth: overlay.boxWidth; boxHeight: overlay.boxHeight
        }
        TextOverlayStrip {
            objectName: "left"
            entry: overlay.entry
            x: overlay.clipL; y: overlay.holeT
            width: overlay.holeL - overlay.clipL; height: overlay.holeB - overlay.holeT
            boxX: overlay.clipL + (overlay.clipArea.width - overlay.boxWidth) / 2
            boxY: overlay.clipT + (overlay.clipArea.height - overlay.boxHeight) / 2
            boxWidth: overlay.boxWidth; boxHeight: overlay.boxHeight
        }
        TextOverlayStrip {
            objectName: "right"
            entry: overlay.entry
            x: overlay.holeR; y: overlay.holeT
            width: overlay.clipR - overlay.holeR; height: overlay.holeB - overlay.holeT
            boxX: overlay.clipL + (overlay.clipArea.width - overlay.boxWidth) / 2
            boxY: overlay.clipT + (overlay.clipArea.height - overlay.boxHeight) / 2
            boxWidth: overlay.boxWidth; boxHeight: overlay.boxHeight
        }
    }

    // The lane headers of one pane's wave views, hidden whole where they
    // meet the pane's floating video.
    component LaneHeaderOverlay: Item {
        id: laneLayer

        property var lanesModel: null
        property var pipModel: null
        readonly property rect video: pipModel && pipModel.visible ? pipModel.clipRect : Qt.rect(0, 0, 0, 0)

        anchors.fill: parent

        Repeater {
            model: laneLayer.lanesModel ? laneLayer.lanesModel.lanes : []

            delegate: Item {
                id: header

                readonly property var lane: modelData
                readonly property rect labelRect: lane.labelRect
                readonly property rect badgeRect: lane.badgeRect
                readonly property rect offsetRect: lane.offsetRect
                readonly property var lanes: laneLayer.lanesModel
                readonly property real spanLeft: lane.hasBadge ? Math.min(labelRect.x, badgeRect.x) : labelRect.x
                readonly property real labelRight: offsetChip.fits
                    ? offsetRect.x + offsetRect.width
                    : labelRect.x + Math.min(labelRect.width, label.implicitWidth)
                readonly property real spanRight: lane.hasBadge
                    ? Math.max(labelRight, badgeRect.x + badgeRect.width) : labelRight
                readonly property rect video: laneLayer.video
                readonly property bool occluded: video.width > 0 && spanRight > video.x
                    && spanLeft < video.x + video.width && labelRect.y + labelRect.height > video.y
                    && labelRect.y < video.y + video.height

                objectName: "laneHeader"
                x: 0; y: 0
                visible: !occluded

                Text {
                    id: label
                    objectName: "laneLabel"
                    visible: header.lane.hasLabel
                    x: header.labelRect.x
                    y: header.labelRect.y
                    width: header.labelRect.width
                    height: header.labelRect.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: header.lane.labelText
                    color: header.lane.isActive ? header.lanes.labelColor : header.lanes.mutedColor
                    font.pointSize: header.lanes.fontSize > 0 ? header.lanes.fontSize : 12
                    font.family: header.lanes.fontFace ? header.lanes.fontFace : Qt.application.font.family
                    font.bold: header.lanes.bold
                }

                Rectangle {
                    objectName: "laneBadge"
                    visible: header.lane.hasBadge
                    x: header.badgeRect.x
                    y: header.badgeRect.y
                    height: header.badgeRect.height
                    width: Math.max(header.badgeRect.width, badgeText.implicitWidth + height)
                    radius: height / 4
                    color: "transparent"
                    border.width: 1
                    border.color: header.lanes.accentColor

                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: qsTr("Edit target")
                        color: header.lanes.accentColor
                        font.pointSize: header.lanes.fontSize > 0 ? header.lanes.fontSize : 12
                        font.family: header.lanes.fontFace ? header.lanes.fontFace : Qt.application.font.family
                    }
                }

                Rectangle {
                    id: offsetChip
                    objectName: "laneOffset"

                    readonly property bool fits: header.lane.hasOffset && width <= header.offsetRect.width

                    visible: fits
                    height: header.offsetRect.height
                    width: offsetText.implicitWidth + height
                    x: header.offsetRect.x + header.offsetRect.width - width
                    y: header.offsetRect.y
                    radius: height / 4
                    color: "transparent"
                    border.width: 1
                    border.color: header.lanes.mutedColor

                    Text {
                        id: offsetText
                        anchors.centerIn: parent
                        text: qsTr("starts at %1").arg(header.lane.offsetText)
                        color: header.lane.isActive ? header.lanes.labelColor : header.lanes.mutedColor
                        font.pointSize: header.lanes.fontSize > 0 ? header.lanes.fontSize : 12
                        font.family: header.lanes.fontFace ? header.lanes.fontFace : Qt.application.font.family
                    }
                }
            }
        }
    }

    // A double-headed arrow of the gesture help badge, horizontal before
    // its rotation.
    component GestureArrow: Canvas {
        id: arrow

        property color tint: "#e0e0e0"
        property bool filled: false

        width: 64
        height: 64
        antialiasing: true
        onTintChanged: requestPaint()
        onFilledChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const s = Math.min(width, height);
            const cx = width / 2;
            const cy = height / 2;
            const half = 0.48 * s;
            const head = 0.15 * s;
            const headHalf = 0.55 * head;
            const shaftHalf = Math.max(1, Math.round(0.055 * s)) / 2;
            ctx.beginPath();
            ctx.moveTo(cx - half, cy);
            ctx.lineTo(cx - half + head, cy - headHalf);
            ctx.lineTo(cx - half + head, cy - shaftHalf);
            ctx.lineTo(cx + half - head, cy - shaftHalf);
            ctx.lineTo(cx + half - head, cy - headHalf);
            ctx.lineTo(cx + half, cy);
            ctx.lineTo(cx + half - head, cy + headHalf);
            ctx.lineTo(cx + half - head, cy + shaftHalf);
            ctx.lineTo(cx - half + head, cy + shaftHalf);
            ctx.lineTo(cx - half + head, cy + headHalf);
            ctx.closePath();
            if (filled) {
                ctx.fillStyle = tint;
                ctx.fill();
            } else {
                ctx.strokeStyle = tint;
                ctx.lineWidth = 1.5;
                ctx.lineJoin = "round";
                ctx.stroke();
            }
        }
    }

    RhiViewport {
        id: viewport
        objectName: "viewport"
        anchors.fill: parent

        FrameAnimation {
            running: viewport.enableContinuousUpdates
            onTriggered: viewport.frameCount = viewport.frameCount + 1
        }
    }

    Repeater {
        objectName: "textOverlays"
        model: textOverlayData.count

        delegate: TextOverlay {
            objectName: "textOverlay"
            entry: textOverlayData.items[index]
        }
    }

    LaneHeaderOverlay {
        objectName: "laneHeaders0"
        lanesModel: laneHeaderData0
        pipModel: pipOverlayData0
    }

    LaneHeaderOverlay {
        objectName: "laneHeaders1"
        lanesModel: laneHeaderData1
        pipModel: pipOverlayData1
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

    // The frames of the floating videos. The body has no mouse area, so
    // presses on it reach the video view; only the edges resize.
    Repeater {
        model: [pipOverlayData0, pipOverlayData1]

        delegate: Item {
            id: frame

            readonly property var pip: modelData
            property real startWidth: 0
            property real startHeight: 0
            property real startX: 0
            property real startY: 0

            function windowPoint(area, mouse) {
                return area.mapToItem(root, mouse.x, mouse.y);
            }

            objectName: "pipFrame" + index
            z: 400
            visible: pip.visible
            x: pip.clipRect.x
            y: pip.clipRect.y
            width: pip.clipRect.width
            height: pip.clipRect.height

            Rectangle {
                anchors.fill: parent
                color: frame.pip.placeholder ? frame.pip.placeholderColor : "transparent"
                radius: frame.pip.radius
                border.color: frame.pip.borderColor
                border.width: root.pipFrameBorder
            }

            MouseArea {
                objectName: "pipLeftEdge"
                x: -4
                y: 0
                width: 10
                height: Math.max(0, frame.height - 14)
                cursorShape: Qt.SizeHorCursor
                onPressed: (mouse) => {
                    frame.startWidth = frame.width;
                    frame.startX = frame.windowPoint(this, mouse).x;
                    frame.pip.beginResize(0);
                }
                onPositionChanged: (mouse) => {
                    if (pressed)
                        frame.pip.setSize(frame.startWidth - (frame.windowPoint(this, mouse).x - frame.startX),
                                          frame.height);
                }
                onReleased: frame.pip.endResize()
                onCanceled: frame.pip.endResize()
            }

            MouseArea {
                objectName: "pipBottomEdge"
                x: 14
                y: frame.height - 6
                width: Math.max(0, frame.width - 14)
                height: 10
                cursorShape: Qt.SizeVerCursor
                onPressed: (mouse) => {
                    frame.startHeight = frame.height;
                    frame.startY = frame.windowPoint(this, mouse).y;
                    frame.pip.beginResize(0);
                }
                onPositionChanged: (mouse) => {
                    if (pressed)
                        frame.pip.setSize(frame.width,
                                          frame.startHeight + (frame.windowPoint(this, mouse).y - frame.startY));
                }
                onReleased: frame.pip.endResize()
                onCanceled: frame.pip.endResize()
            }

            MouseArea {
                objectName: "pipCorner"
                x: -4
                y: frame.height - 12
                width: 16
                height: 16
                cursorShape: Qt.SizeBDiagCursor
                onPressed: (mouse) => {
                    const p = frame.windowPoint(this, mouse);
                    frame.startWidth = frame.width;
                    frame.startHeight = frame.height;
                    frame.startX = p.x;
                    frame.startY = p.y;
                    frame.pip.beginResize(1);
                }
                onPositionChanged: (mouse) => {
                    if (!pressed)
                        return;
                    const p = frame.windowPoint(this, mouse);
                    const aspect = frame.startHeight === 0 ? 16 / 9 : frame.startWidth / frame.startHeight;
                    const fromX = frame.startWidth - (p.x - frame.startX);
                    const fromY = frame.startHeight + (p.y - frame.startY);
                    const newWidth = Math.max(fromX, fromY * aspect);
                    frame.pip.setSize(newWidth, newWidth / aspect);
                }
                onReleased: frame.pip.endResize()
                onCanceled: frame.pip.endResize()
            }
        }
    }

    // The toolbars come from the graph views' resource and are loaded by URL, so that a graph
    // window made without that resource still loads its scene, only without them.

    // The staff views' toolbar; above the video bars while its list is open.
    Loader {
        objectName: "staffToolbarLoader"
        anchors.fill: parent
        z: item ? item.z : 450
        source: "StaffToolbar.qml"
        onLoaded: {
            item.objectName = "staffToolbar";
            item.model = staffToolbarData;
        }
    }

    // The transport bars over the videos of pane 0 and pane 1.
    Repeater {
        model: [videoControlsData0, videoControlsData1]

        delegate: Loader {
            readonly property var controls: modelData
            readonly property int pane: index

            objectName: "videoControlsLoader" + index
            z: 500
            source: "VideoControlBar.qml"
            onLoaded: {
                item.objectName = "videoControls" + pane;
                item.frameModel = pane === 0 ? pipOverlayData0 : pipOverlayData1;
                item.model = controls;
            }
        }
    }

    // The trackpad gesture help: the outline of the view acted on and a
    // badge naming the gesture and its effect there.
    Item {
        id: gestureLayer

        property bool shown: false

        function raise() {
            safetyTimer.restart();
            shown = true;
        }

        function drop() {
            safetyTimer.stop();
            shown = false;
        }

        objectName: "gestureHelp"
        anchors.fill: parent
        z: 600
        opacity: shown ? 0.9 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }

        // A gesture whose end never arrives.
        Timer {
            id: safetyTimer
            interval: 8000
            onTriggered: gestureLayer.shown = false
        }

        Connections {
            target: gestureHelpData
            function onChanged() {
                if (gestureHelpData.visible)
                    gestureLayer.raise();
            }
            function onVisibleChanged() {
                if (gestureHelpData.visible)
                    gestureLayer.raise();
                else
                    gestureLayer.drop();
            }
        }

        Rectangle {
            x: gestureHelpData.targetRect.x
            y: gestureHelpData.targetRect.y
            width: gestureHelpData.targetRect.width
            height: gestureHelpData.targetRect.height
            color: "transparent"
            border.width: 2
            border.color: "#66000000"

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                color: "transparent"
                border.width: 2
                border.color: "#99ffffff"
            }
        }

        Rectangle {
            id: badge
            objectName: "gestureBadge"

            readonly property real centreX: gestureHelpData.targetRect.x + gestureHelpData.targetRect.width / 2
            readonly property real centreY: gestureHelpData.targetRect.y + gestureHelpData.targetRect.height / 2

            width: column.width + 32
            height: column.height + 24
            x: Math.max(8, Math.min(centreX - width / 2, root.width - width - 8))
            y: Math.max(8, Math.min(centreY - height / 2, root.height - height - 8))
            radius: 8
            color: "#c8000000"
            border.width: 1
            border.color: "#33ffffff"

            TextMetrics {
                id: titleMetrics
                font: title.font
                text: title.text
            }

            TextMetrics {
                id: textMetrics
                font: effect.font
                text: effect.text
            }

            Column {
                id: column
                anchors.centerIn: parent
                spacing: 6
                width: Math.min(320, Math.max(64, titleMetrics.advanceWidth, textMetrics.advanceWidth))

                Item {
                    width: column.width
                    height: 64

                    // Canvases only while the badge is up.
                    Repeater {
                        model: gestureLayer.visible ? 3 : 0

                        delegate: GestureArrow {
                            readonly property bool active: gestureHelpData.axis === index
                                || (gestureHelpData.axis === 3 && index < 2)
                            readonly property bool ghost: !active
                                && (gestureHelpData.arrowSet === 2 || (gestureHelpData.arrowSet === 1 && index < 2))

                            anchors.centerIn: parent
                            visible: active || ghost
                            filled: active
                            opacity: active ? 1.0 : 0.45
                            rotation: index === 0 ? 0 : index === 1 ? 90 : (gestureHelpData.diagonalDown ? 45 : -45)
                        }
                    }
                }

                Text {
                    id: title
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "#ffffff"
                    font.pointSize: 11
                    font.bold: true
                    text: gestureHelpData.title
                }

                Text {
                    id: effect
                    width: column.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "#e0e0e0"
                    font.pointSize: 10
                    text: gestureHelpData.text
                }
            }
        }
    }

    Rectangle {
        objectName: "initError"
        anchors.fill: parent
        z: 1000
        visible: initErrorVisible
        color: Qt.rgba(0, 0, 0, 0.75)

        Text {
            anchors.centerIn: parent
            width: parent.width * 0.8
            color: "white"
            font.pointSize: 16
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Graphics initialization failed.\n\nClick on Help > Send Support Request to contact us.")
        }
    }
}
