#pragma once

#include "Core/Listeners/AppEngineListener.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QString>

#include <cstdint>
#include <vector>

class FileSession;
class NumericEditWidget;
class NumericItemDelegate;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class SessionHandle;
struct LagEstimate;

// The "Adjust Track Offsets" tool window: lists the streams of the active document with where
// each starts on the time line, and moves the checked ones by an amount, by the travel time of
// sound over a microphone distance, or to a typed start; puts every stream back at zero; aligns
// the first audio track to the second by cross-correlation. Every change is one undoable edit of
// the document; the dialog stores no offsets. One instance; it deletes itself when closed.
// Main thread only; the document is not owned and is dropped when it closes.
class EditTrackOffsetDialog : public ModelessDialog, public AppEngineListener {
    Q_OBJECT
public:
    // Stream bits.
    static constexpr uint32_t FirstTrack = 1;
    static constexpr uint32_t SecondTrack = 2;
    static constexpr uint32_t VideoStream = 65536;
    // Units, the item data of the unit combo.
    enum Unit { Milliseconds = 0, Samples = 1, VideoFrames = 2 };

    // Raises the open instance (the mask is then ignored), or opens one with the streams of the
    // mask checked.
    static EditTrackOffsetDialog* showDialog(uint32_t checkMask);
    static EditTrackOffsetDialog* instance() { return s_instance; }

    EditTrackOffsetDialog(QWidget* parent, uint32_t checkMask);
    ~EditTrackOffsetDialog() override;

    virtual void setSession(FileSession* session);
    virtual void sessionClosing(FileSession* session);
    virtual void dataModified(FileSession* session);

    void onSessionClosing(FileSession* session) override { sessionClosing(session); }
    void onActiveSessionChanged(FileSession* session) override { setSession(session); }
    void onDataModified(FileSession* session) override { dataModified(session); }

    SessionHandle* document() const { return m_document; }
    // The frames as the signed start text of the current unit ("+12.500 ms").
    QString formatStart(int32_t frames) const;
    double framesToValue(int64_t frames, int unit) const;
    int32_t valueToFrames(double value, int unit) const;

    void done(int result) override;

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    struct StreamEntry {
        uint32_t kindBit = 0;
        bool isVideo = false;
        QString name;
        QStandardItem* nameItem = nullptr;
        QStandardItem* startItem = nullptr;
    };

    void buildForm();
    void rebuildStreams();
    // The file name of the document's one video file with a path, else "Video".
    QString videoStreamName() const;
    void fillStreamList(uint32_t checkMask);
    void updateVideoUnit();
    void refreshStarts();
    void updateControls();
    void updateDistanceHint();
    void onItemChanged(QStandardItem* item);
    void onStartEdited(QStandardItem* item);
    void onUnitChanged();
    void moveCheckedStreams(int32_t delta);
    void zeroAll();
    void autoAlign();
    void showAlignResult(const LagEstimate& result);
    uint32_t checkedMask() const;
    double sampleRate() const;
    double videoFrameRate() const;
    void commitEditor();
    void showFailure();

    static EditTrackOffsetDialog* s_instance;

    SessionHandle* m_document = nullptr;
    QStandardItemModel* m_model = nullptr;
    NumericItemDelegate* m_delegate = nullptr;
    bool m_updating = false;
    std::vector<StreamEntry> m_entries;
    uint32_t m_streamMask = 0;
    int m_unit = Milliseconds;

    QLabel* m_streamsCaption = nullptr;
    QTreeView* m_streamList = nullptr;
    QPushButton* m_zeroButton = nullptr;
    QPushButton* m_autoAlignButton = nullptr;
    NumericEditWidget* m_amount = nullptr;
    QComboBox* m_unitCombo = nullptr;
    QPushButton* m_earlierButton = nullptr;
    QPushButton* m_laterButton = nullptr;
    NumericEditWidget* m_distance = nullptr;
    QLabel* m_distanceHint = nullptr;
    QPushButton* m_distanceButton = nullptr;
    QLabel* m_hint = nullptr;
    QPushButton* m_closeButton = nullptr;
};
