import QtQuick

// One 256 x 256 cell of the dark transport sheet (used in both themes: the bar has its own
// near-black scrim).
Image {
    property int cell: 0

    source: "qrc:/res/dark/hiresTransportVideo@2x.png"
    sourceClipRect: Qt.rect(cell * 256, 0, 256, 256)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
